#include "tables/windows/projekttreeitem.h"

#include "tables/windows/explorerimages.h"
#include "tables/windows/projektfolders.h"

#include "platform/text/lettercase.h"

ProjektTreeItem::ProjektTreeItem()
    : QTreeWidgetItem(kType)
    , mKind(kRoot)
{
}

ProjektTreeItem::ProjektTreeItem(const QString &name, qint64 number, qint64 recNo)
    : QTreeWidgetItem(kType)
    , mText(name)
    , mRecNo(recNo)
    , mNumber(number)
    , mKind(kProject)
{
}

ProjektTreeItem::ProjektTreeItem(int folder, qint64 recNo)
    : QTreeWidgetItem(kType)
    , mRecNo(recNo)
    , mKind(qint8(folder))
{
}

ProjektTreeItem *ProjektTreeItem::of(QTreeWidgetItem *item)
{
    return item && item->type() == kType ? static_cast<ProjektTreeItem *>(item) : nullptr;
}

QString ProjektTreeItem::NameSym() const
{
    switch (mKind) {
    case kRoot:
        return QStringLiteral("PROJEKT");
    case kProject:
        return QStringLiteral("P_") + QString::number(mNumber);
    default:
        return kv::upper(projektFolders()[size_t(mKind)].symbol) + QString::number(mRecNo);
    }
}

QString ProjektTreeItem::Value() const
{
    if (mKind == kRoot)
        return kRootText;
    if (mKind == kProject)
        return mText;
    const ProjektTreeItem *project = of(parent());
    return project ? project->TextValue() : QString();
}

void ProjektTreeItem::setImages(int image, int selectedImage, const ExplorerImageList &list)
{
    mImage = qint8(image);
    mSelectedImage = qint8(selectedImage);
    mIcon = list.pairIcon(image, selectedImage);
    emitDataChanged();
}

QVariant ProjektTreeItem::data(int column, int role) const
{
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        switch (mKind) {
        case kRoot:
            return kRootText;
        case kProject:
            return mText;
        default: {
            // The folder texts are static: the view's many reads make no copies.
            const QStringView text = projektFolders()[size_t(mKind)].text;
            return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()), text.size());
        }
        }
    }
    if (column == 0 && role == Qt::DecorationRole)
        return mIcon.isNull() ? QVariant() : QVariant(mIcon);
    return QTreeWidgetItem::data(column, role);
}
