#include "tables/windows/projektlistitem.h"

#include "platform/text/collation.h"
#include "platform/text/germandate.h"

#include <QTime>

ProjektListItem::ProjektListItem(Texts texts, int image, const QIcon &icon, qint64 recNo)
    : QTreeWidgetItem(kType)
    , mTexts(std::move(texts))
    , mIcon(icon)
    , mRecNo(recNo)
    , mImage(image)
{
}

ProjektListItem *ProjektListItem::of(QTreeWidgetItem *item)
{
    return item && item->type() == kType ? static_cast<ProjektListItem *>(item) : nullptr;
}

QVariant ProjektListItem::data(int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return column >= 0 && column < int(mTexts.size()) ? mTexts[size_t(column)] : QString();
    case Qt::DecorationRole:
        return column == 0 ? QVariant(mIcon) : QVariant();
    case Qt::TextAlignmentRole:
        return isRightAligned(column) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    default:
        return QTreeWidgetItem::data(column, role);
    }
}

bool ProjektListItem::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *list = treeWidget();
    const int column = list ? list->sortColumn() : 0;
    const QString name = list ? list->headerItem()->data(column, kColumnNameRole).toString() : QString();
    return explorerColumnLess(name, text(column), other.text(column));
}

bool explorerColumnLess(QStringView column, const QString &a, const QString &b)
{
    // An empty value (a project's size, a missing date) sorts first.
    if (column == u"GROESSE")
        return a.toLongLong() < b.toLongLong();
    if (column == u"DATUM")
        return kv::parseGermanDate(a) < kv::parseGermanDate(b);
    if (column == u"UHRZEIT")
        return QTime::fromString(a, u"HH:mm:ss") < QTime::fromString(b, u"HH:mm:ss");
    return kv::Collation::traditional().compare(a, b) < 0;
}
