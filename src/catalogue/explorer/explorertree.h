#pragma once

#include <QList>
#include <QString>

namespace catalogue {

// The explorer's level of a trimmed key, at any key length: 2 a group
// (characters 3 to 5 "000"), else 1 a sub-group (characters 4 and 5 "00"),
// else 0. Unlike the object-management tree, "010000" is a group here.
int explorerLevel(const QString &key);

// The explorer's image of a key, 1-based: the number the first two
// characters form (their leading digits; 0 without) plus 1 up to 16, else 17.
int explorerImage(const QString &key);

// One item of the explorer's tree.
struct ExplorerItem
{
    QString name;   // the trimmed key; "ZANTROOT" for the root
    QString text;   // the key, a blank and the type's text; "Festsetzungen" for the root
    int image = 1;  // 1-based index into the explorer's 17 icons
    bool bold = false;
    int parent = -1; // index of the parent item; -1 for the root
};

// Places the records of a designation table, read in its order, in the
// explorer's tree without a widget: one pass over three slots (the last
// sub-group, the last group, the root). An item hangs under the first filled
// slot from its level up; a group empties the sub-group slot. The root is item 0.
class ExplorerTree
{
public:
    // A tree holding only the root "Festsetzungen".
    ExplorerTree();

    // Places the next record; its item's index, -1 for an empty key (nothing placed).
    int add(const QString &key, const QString &type);

    // The items in the order they were placed.
    const QList<ExplorerItem> &items() const { return mItems; }

private:
    QList<ExplorerItem> mItems;
    int mSlots[3] = {-1, -1, 0};
};

} // namespace catalogue
