#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>

// An image list of the explorer: pictures of one size, numbered from 1 as the
// tree items and list entries name them.
class ExplorerImageList
{
public:
    // The pictures of the icons at the size, in order.
    ExplorerImageList(QSize size, const QList<QIcon> &icons);

    // The size of every picture.
    QSize size() const { return mSize; }

    // The number of pictures.
    int count() const { return int(mImages.size()); }

    // Picture number (from 1); null for a number the list does not have.
    QPixmap image(int number) const { return mImages.value(number - 1); }

    // The tree's list, 32 x 32: project open and closed, then each folder open
    // and closed (drawings, raster, texts, tables, attribute data, multimedia).
    static ExplorerImageList tree();

    // The list pane's lists, 16 x 16 as its report view shows them and 32 x
    // 32 for its large-icon view: drawing, raster, text, table, attribute
    // data, multimedia, closed project.
    static ExplorerImageList smallList();
    static ExplorerImageList largeList();

    // An entry's icon: picture number (from 1) of both lists, so that each
    // view of the list finds its size.
    static QIcon entryIcon(const ExplorerImageList &large, const ExplorerImageList &small, int number);

private:
    QSize mSize;
    QList<QPixmap> mImages;
};
