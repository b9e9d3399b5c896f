#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The items of a schema tree: each carries a key (the element's name without
// trailing blanks in upper case, by which items are found and parents named),
// a text, a value (a key number, "GRUP", "0" or empty) and an image number of
// the tree's two icons.
namespace balances::schematree {

// The image numbers: a group (and the sum node), an area.
inline constexpr int kGroupImage = 1;
inline constexpr int kAreaImage = 2;

// A new item, not yet in a tree; the sum node shows bold.
QTreeWidgetItem *makeItem(const QString &key, const QString &text, const QString &value, int image, bool bold = false);

QString key(const QTreeWidgetItem *item);
QString value(const QTreeWidgetItem *item);
int image(const QTreeWidgetItem *item);

// Whether the item counts as a group: it shows the group image (so the sum node does too).
bool isGroup(const QTreeWidgetItem *item);

// The item of that key anywhere in the tree; null when there is none.
QTreeWidgetItem *find(const QTreeWidget *tree, const QString &key);

} // namespace balances::schematree
