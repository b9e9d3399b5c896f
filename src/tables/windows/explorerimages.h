#pragma once

#include <QHash>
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

    // A tree item's icon: picture number image (from 1), and selectedImage
    // while selected. Made once per pair; every item of the pair shares it.
    QIcon pairIcon(int image, int selectedImage) const;

    // A list entry's icon: picture number (from 1) of this list and of the
    // small one, so that each view of the list finds its size. Made once per
    // number; every entry of the number shares it.
    QIcon entryIcon(const ExplorerImageList &small, int number) const;

private:
    QSize mSize;
    QList<QPixmap> mImages;
    mutable QHash<int, QIcon> mIcons; // made icons by their pictures' numbers
};
