#include "tables/windows/projekttreeitem.h"

#include "tables/windows/explorerimages.h"

#include "platform/text/lettercase.h"

ProjektTreeItem::ProjektTreeItem(const QString &nameSym, const QString &textValue, const QString &value, qint64 recNo)
    : QTreeWidgetItem(QStringList{textValue}, kType)
    , mNameSym(kv::upper(nameSym))
    , mValue(value)
    , mRecNo(recNo)
{
}

ProjektTreeItem *ProjektTreeItem::of(QTreeWidgetItem *item)
{
    return item && item->type() == kType ? static_cast<ProjektTreeItem *>(item) : nullptr;
}

bool ProjektTreeItem::isProject() const
{
    return mNameSym.contains(u"P_");
}

void ProjektTreeItem::setImages(int image, int selectedImage, const ExplorerImageList &list)
{
    mImage = image;
    mSelectedImage = selectedImage;
    QIcon icon;
    icon.addPixmap(list.image(image), QIcon::Normal);
    icon.addPixmap(list.image(selectedImage), QIcon::Selected);
    setIcon(0, icon);
}
