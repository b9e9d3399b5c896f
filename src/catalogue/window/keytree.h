#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace catalogue {

// The symbol of the key tree's root item, which names no record.
inline constexpr QStringView kKeyTreeRoot = u"ZANTROOT";

// The icon resources of the key tree's image list, image 1 first.
const QStringList &keyTreeImages();

// The image of a key: the number its leading digits among the first two
// characters form (0 without a leading digit) picks it; 1 to 15 their plan
// sign, 20, 30 and 40 to 47 their own picture, every other number image 25.
int keyImage(const QString &key);

// The level of a trimmed key of up to five characters: 2 a group (exactly
// five characters, the last three "000"), 1 a sub-group (exactly five, the
// last two "00"), 0 a designation.
int keyLevel(const QString &key);

// One item of the key tree.
struct KeyTreeItem
{
    QString symbol; // the trimmed key in upper case; kKeyTreeRoot for the root
    QString text;   // the key, a blank and the name; "Festsetzungen" for the root
    int image = 1;  // 1-based index into keyTreeImages()
    bool bold = false;
    int parent = -1; // index of the parent item; -1 at the top level
};

// Places the records of a designation table, read in key order, in the key
// tree without a widget: one pass, no sorting. Keys of up to five characters
// hang under the current sub-group, else the current group, else the root; a
// longer key under the item of its longest prefix, else at the top level
// beside the root. The root is item 0.
class KeyTree
{
public:
    // A tree holding only the root "Festsetzungen".
    KeyTree();

    // Places the next record; returns its item's index, -1 for an empty key
    // (which places nothing).
    int add(const QString &key, const QString &name);

    // The items in the order they were placed.
    const QList<KeyTreeItem> &items() const { return mItems; }

    // The first item of a symbol (keys can repeat); -1 when there is none.
    int find(const QString &symbol) const { return mBySymbol.value(symbol, -1); }

private:
    int parentOf(const QString &symbol, int level) const;

    QList<KeyTreeItem> mItems;
    QHash<QString, int> mBySymbol;
    // The three slots: the current sub-group, the current group, the root.
    int mSlots[3] = {-1, -1, 0};
};

} // namespace catalogue
