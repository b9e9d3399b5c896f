#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Base of the program's bitmap resource classes: it holds the bitmap resource
// of the given name, loaded from the program's own pictures (frame::Pictures).
class KvBitmap
{
public:
    // Loads the bitmap resource of that name (case ignored).
    explicit KvBitmap(const QString &resourceName);

    // The picture; null when the program has no such bitmap resource.
    const QPixmap &pixmap() const { return mPixmap; }

    // The size of the picture.
    QSize size() const { return mPixmap.size(); }

private:
    QPixmap mPixmap;
};
