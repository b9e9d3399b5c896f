/*
 * Checks where ExplorerTree hangs each added key and which icon number it gives it. The helper
 * placed() builds a fresh tree from a list of keys and renders every item after the root as "key <
 * parent's name : image", so each row of the case table can state a whole placement in one
 * comparison. The second test checks the root item, the text that add builds from trimmed key and
 * type, and the index that add returns.
 */
#include "catalogue/explorer/explorertree.h"

#include <gtest/gtest.h>

#include "qtprinters.h"

namespace {

// The keys placed in order, each as "key < parent's name : image".
QStringList placed(const QStringList &keys)
{
    catalogue::ExplorerTree tree;
    for (const QString &key : keys)
        tree.add(key, QStringLiteral("Typus  "));
    QStringList lines;
    // Index 0 is the root, so mid(1) skips it; item.parent is an index into this same list, which
    // is why items.at(item.parent) gives the parent's name ("ZANTROOT" for the root).
    const QList<catalogue::ExplorerItem> &items = tree.items();
    for (const catalogue::ExplorerItem &item : items.mid(1))
        lines.append(item.name + QStringLiteral(" < ") + items.at(item.parent).name + QStringLiteral(" : ")
                     + QString::number(item.image));
    return lines;
}

} // namespace

TEST(ExplorerTreeTest, KeysHangUnderTheLastSubGroupOrGroupOfTheirLevelWithTheIconOfTheirFirstTwoDigits)
{
    // In the "a group ends the sub-group" row, 01110 hangs under 02000 rather than 01100: once the
    // group 02000 is added, it is the last group, and no sub-group has come after it.
    const struct
    {
        const char *name;
        QStringList keys;
        QStringList lines;
    } cases[] = {
        {"levels",
         {"01000", "01100", "01110", "02000"},
         {"01000 < ZANTROOT : 2", "01100 < 01000 : 2", "01110 < 01100 : 2", "02000 < ZANTROOT : 3"}},
        {"a group ends the sub-group",
         {"01000", "01100", "02000", "01110"},
         {"01000 < ZANTROOT : 2", "01100 < 01000 : 2", "02000 < ZANTROOT : 3", "01110 < 02000 : 2"}},
        {"a sub-group without a group, a designation at the top",
         {"03110", "03100", "03120"},
         {"03110 < ZANTROOT : 4", "03100 < ZANTROOT : 4", "03120 < 03100 : 4"}},
        // The levels read characters 3 to 5 whatever the key's length.
        {"long keys",
         {"010000", "0110011", "0111011", "011001"},
         {"010000 < ZANTROOT : 2", "0110011 < 010000 : 2", "0111011 < 0110011 : 2", "011001 < 010000 : 2"}},
        {"icons",
         {"05110", "00110", "AB110", "1A110", "15110", "16110", "99110"},
         {"05110 < ZANTROOT : 6", "00110 < ZANTROOT : 1", "AB110 < ZANTROOT : 1", "1A110 < ZANTROOT : 2",
          "15110 < ZANTROOT : 16", "16110 < ZANTROOT : 17", "99110 < ZANTROOT : 17"}},
        {"empty keys are skipped", {"", "   ", "01110"}, {"01110 < ZANTROOT : 2"}},
    };
    // SCOPED_TRACE adds the case's name to any failure the EXPECT_EQ below reports.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placed(c.keys), c.lines);
    }
}

TEST(ExplorerTreeTest, TheRootIsBoldAndItemsReadKeyAndTypeWithoutTrailingBlanks)
{
    catalogue::ExplorerTree tree;
    // add returns the new item's index, here 1, the first place after the root; a key that is
    // blank after trimming returns -1 and adds nothing, which is why the size check below expects
    // 2.
    EXPECT_EQ(tree.add(QStringLiteral("01110   "), QStringLiteral("Allgemeines Wohngebiet   ")), 1);
    EXPECT_EQ(tree.add(QStringLiteral("  "), QStringLiteral("leer")), -1);
    ASSERT_EQ(tree.items().size(), 2);
    const catalogue::ExplorerItem &root = tree.items().at(0);
    EXPECT_EQ(root.name, "ZANTROOT");
    EXPECT_EQ(root.text, "Festsetzungen");
    EXPECT_TRUE(root.bold);
    EXPECT_EQ(root.image, 1);
    const catalogue::ExplorerItem &item = tree.items().at(1);
    EXPECT_EQ(item.name, "01110");
    // Trailing blanks are trimmed from both key and type, and one blank joins them.
    EXPECT_EQ(item.text, "01110 Allgemeines Wohngebiet");
    EXPECT_FALSE(item.bold);
}
