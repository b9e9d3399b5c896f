#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

// Base of the program's icon resource classes: it holds the icon resource of
// the given name, loaded from the program's own pictures (frame::Pictures).
class KvIcon
{
public:
    // Loads the icon resource of that name (case ignored).
    explicit KvIcon(const QString &resourceName);

    // The picture; null when the program has no such icon resource.
    const QIcon &icon() const { return mIcon; }

    // The size the resource is drawn at (the largest the icon holds).
    QSize size() const;

private:
    QIcon mIcon;
};
