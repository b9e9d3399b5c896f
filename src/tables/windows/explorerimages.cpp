#include "tables/windows/explorerimages.h"

#include "frame/resources/resourceclasses.h"

ExplorerImageList::ExplorerImageList(QSize size, const QList<QIcon> &icons)
    : mSize(size)
{
    for (const QIcon &icon : icons)
        mImages.append(icon.pixmap(size));
}

ExplorerImageList ExplorerImageList::tree()
{
    return {QSize(32, 32),
            {ICOPROJEKTOPEN().icon(), ICOPROJEKTCLOSED().icon(), ICOZEICHNUNGENOFFEN().icon(),
             ICOZEICHNUNGENGESCHLOSSEN().icon(), ICORASTEROFFEN().icon(), ICORASTERGESCHLOSSEN().icon(),
             ICOTEXTEOFFEN().icon(), ICOTEXTEGESCHLOSSEN().icon(), ICOTABELLENOFFEN().icon(),
             ICOTABELLENGESCHLOSSEN().icon(), ICOSACHDATOFFEN().icon(), ICOSACHDATGESCHLOSSEN().icon(),
             ICOMMOFFEN().icon(), ICOMMGESCHLOSSEN().icon()}};
}

namespace {

QList<QIcon> listIcons()
{
    return {ICOZEICHNUNG().icon(), ICORASTER().icon(), ICOTEXTE().icon(), ICOTABELLEN().icon(), ICOSACHDAT().icon(),
            ICOMM().icon(),        ICOPROJEKTCLOSED().icon()};
}

} // namespace

ExplorerImageList ExplorerImageList::smallList()
{
    return {QSize(16, 16), listIcons()};
}

ExplorerImageList ExplorerImageList::largeList()
{
    return {QSize(32, 32), listIcons()};
}

QIcon ExplorerImageList::pairIcon(int image, int selectedImage) const
{
    QIcon &icon = mIcons[image * 256 + selectedImage];
    if (icon.isNull()) {
        icon.addPixmap(this->image(image), QIcon::Normal);
        icon.addPixmap(this->image(selectedImage), QIcon::Selected);
    }
    return icon;
}

QIcon ExplorerImageList::entryIcon(const ExplorerImageList &small, int number) const
{
    QIcon &icon = mIcons[-number];
    if (icon.isNull()) {
        icon.addPixmap(image(number));
        icon.addPixmap(small.image(number));
    }
    return icon;
}
