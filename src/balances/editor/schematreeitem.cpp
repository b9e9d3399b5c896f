#include "balances/editor/schematreeitem.h"

#include "frame/resources/resourceclasses.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace balances::schematree {

namespace {

enum Role { KeyRole = Qt::UserRole, ValueRole, ImageRole };

} // namespace

QTreeWidgetItem *makeItem(const QString &key, const QString &text, const QString &value, int image, bool bold)
{
    auto *item = new QTreeWidgetItem({text});
    item->setData(0, KeyRole, key);
    item->setData(0, ValueRole, value);
    item->setData(0, ImageRole, image);
    item->setIcon(0, image == kGroupImage ? ICOFLBILGRUPPE().icon() : ICOFLBILFLAECHE().icon());
    if (bold) {
        QFont font = item->font(0);
        font.setBold(true);
        item->setFont(0, font);
    }
    return item;
}

QString key(const QTreeWidgetItem *item)
{
    return item ? item->data(0, KeyRole).toString() : QString();
}

QString value(const QTreeWidgetItem *item)
{
    return item ? item->data(0, ValueRole).toString() : QString();
}

int image(const QTreeWidgetItem *item)
{
    return item ? item->data(0, ImageRole).toInt() : 0;
}

bool isGroup(const QTreeWidgetItem *item)
{
    return image(item) == kGroupImage;
}

QTreeWidgetItem *find(const QTreeWidget *tree, const QString &key)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
        if (schematree::key(*it) == key)
            return *it;
    }
    return nullptr;
}

} // namespace balances::schematree
