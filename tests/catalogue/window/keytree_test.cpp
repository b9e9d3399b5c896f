// Where the key tree places each record, read in key order, and which picture
// a key shows: the builder alone, without a window.

#include "catalogue/window/keytree.h"

#include "frame/resources/pictures.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using catalogue::KeyTree;

// The parent symbol of every item the keys make, by the item's symbol; "-"
// for an item at the top level, beside the root.
QMap<QString, QString> parents(const QStringList &keys)
{
    // A new tree holds only the root, and each key is added in the order given, because where a
    // key lands depends on the items added before it. Every item gets the same name, so only the
    // keys decide the placement.
    KeyTree tree;
    for (const QString &key : keys)
        tree.add(key, QStringLiteral("Name"));
    QMap<QString, QString> placed;
    for (const catalogue::KeyTreeItem &item : tree.items()) {
        // The root itself is left out, so the map holds only keyed items. An item whose parent
        // index is negative is shown as "-".
        if (item.symbol != catalogue::kKeyTreeRoot)
            placed.insert(item.symbol, item.parent < 0 ? QStringLiteral("-") : tree.items().at(item.parent).symbol);
    }
    return placed;
}

// Worked case from the "group test" row: "10000" ends in both "000" and "00" but still sits under
// the root. "10010" goes under the group "10000", and "10110" goes under the sub-group "10100".
TEST(KeyTreeTest, PlacesEachKeyUnderItsGroupSubGroupOrLongestPrefix)
{
    const QString root = QStringLiteral("ZANTROOT");
    const struct
    {
        const char *what;
        QStringList keys;
        QMap<QString, QString> parents;
    } cases[] = {
        {"groups, sub-groups, designations and a longer key",
         {"01000", "01100", "01110", "011101", "01200", "01210", "02000", "02100"},
         {{"01000", root}, {"01100", "01000"}, {"01110", "01100"}, {"011101", "01110"}, {"01200", "01000"},
          {"01210", "01200"}, {"02000", root}, {"02100", "02000"}}},
        {"a designation and a sub-group before any group",
         {"01110", "01100", "01120"},
         {{"01110", root}, {"01100", root}, {"01120", "01100"}}},
        {"a new group forgets the sub-group before it",
         {"01000", "01200", "02000", "02010"},
         {{"01000", root}, {"01200", "01000"}, {"02000", root}, {"02010", "02000"}}},
        {"longer keys chain by their longest prefix",
         {"01110", "011101", "0111011"},
         {{"01110", root}, {"011101", "01110"}, {"0111011", "011101"}}},
        {"a four-character key is a designation and a prefix",
         {"01000", "0121", "012101"},
         {{"01000", root}, {"0121", "01000"}, {"012101", "0121"}}},
        {"a longer key without a prefix in the tree stands beside the root",
         {"01000", "999999"},
         {{"01000", root}, {"999999", "-"}}},
        {"the group test comes before the sub-group test",
         {"10000", "10010", "10100", "10110"},
         {{"10000", root}, {"10010", "10000"}, {"10100", "10000"}, {"10110", "10100"}}},
        {"keys are trimmed and looked up in upper case",
         {" ab000 ", "ab100", "AB1001"},
         {{"AB000", root}, {"AB100", "AB000"}, {"AB1001", "AB100"}}},
    };
    // Comparing whole maps also fails when an item is missing or when an unexpected item is
    // placed.
    for (const auto &c : cases)
        EXPECT_EQ(parents(c.keys), c.parents) << c.what;
}

TEST(KeyTreeTest, ItemsCarryKeyAndNameAndEmptyKeysPlaceNothing)
{
    KeyTree tree;
    // The root is the only item a fresh tree has, at index 0.
    ASSERT_EQ(tree.items().size(), 1);
    const catalogue::KeyTreeItem &root = tree.items().first();
    EXPECT_EQ(root.symbol, QStringLiteral("ZANTROOT"));
    EXPECT_EQ(root.text, QStringLiteral("Festsetzungen"));
    EXPECT_EQ(root.image, 1);
    EXPECT_TRUE(root.bold);

    // A key that is empty or only blanks returns -1 and adds no item, as the size check after the
    // two adds confirms.
    EXPECT_EQ(tree.add(QString(), QStringLiteral("ohne Schlüssel")), -1);
    EXPECT_EQ(tree.add(QStringLiteral("   "), QStringLiteral("nur Leerzeichen")), -1);
    // The symbol is the trimmed key in upper case ("AB1"), but the text keeps the key as typed,
    // trimmed, before the trimmed name: "ab1 Sondergebiet".
    const int first = tree.add(QStringLiteral(" ab1 "), QStringLiteral(" Sondergebiet  "));
    const int second = tree.add(QStringLiteral("AB1"), QStringLiteral("Sondergebiet, zweiter Satz"));
    ASSERT_EQ(tree.items().size(), 3) << "empty keys place no item";
    EXPECT_EQ(tree.items().at(first).symbol, QStringLiteral("AB1"));
    EXPECT_EQ(tree.items().at(first).text, QStringLiteral("ab1 Sondergebiet"));
    EXPECT_FALSE(tree.items().at(first).bold);
    EXPECT_EQ(tree.items().at(second).text, QStringLiteral("AB1 Sondergebiet, zweiter Satz"));
    // A key added twice makes two items, and find gives the first. The lookup matches the stored
    // upper-case symbol exactly, so "ab1" finds nothing.
    EXPECT_EQ(tree.find(QStringLiteral("AB1")), first) << "a repeated key: the first item";
    EXPECT_EQ(tree.find(QStringLiteral("ab1")), -1) << "symbols are upper case";
}

TEST(KeyTreeTest, TheFirstTwoCharactersPickThePicture)
{
    // Per the table: "01" to "15" give 2 to 16, "20", "30" and "40" give 17 to 19, and "47" gives
    // 26. "46", the other two-digit codes tried and the empty key give 25. "1A" gives 2 like "01",
    // and only the first two characters count, so "01000" gives 2 as well.
    const struct
    {
        const char *key;
        int image;
    } cases[] = {
        {"01", 2}, {"01000", 2}, {"15", 16}, {"20", 17}, {"30", 18}, {"40", 19}, {"46", 25}, {"47", 26},
        {"00", 25}, {"16", 25}, {"35", 25}, {"48", 25}, {"99", 25}, {"1A", 2}, {"A1", 25}, {"", 25},
    };
    for (const auto &c : cases)
        EXPECT_EQ(catalogue::keyImage(QString::fromLatin1(c.key)), c.image) << c.key;
    // Four- and six-character keys both report level 0.
    EXPECT_EQ(catalogue::keyLevel(QStringLiteral("0100")), 0);
    EXPECT_EQ(catalogue::keyLevel(QStringLiteral("010000")), 0);
}

TEST(KeyTreeTest, EveryImageIsOneOfOurSixteenPixelIcons)
{
    const QStringList &names = catalogue::keyTreeImages();
    // The root's image 1 and the image 16 of key "15" match the names at positions 0 and 15 here,
    // so the checks read the list as starting at image 1.
    ASSERT_EQ(names.size(), 26);
    EXPECT_EQ(names.first(), QStringLiteral("ICOFS2"));
    EXPECT_EQ(names.at(1), QStringLiteral("ICOPLANZV01"));
    EXPECT_EQ(names.at(15), QStringLiteral("ICOPLANZV15"));
    EXPECT_EQ(names.at(24), QStringLiteral("ICOWENDEANLAGE"));
    EXPECT_EQ(names.last(), QStringLiteral("ICOPLANZVUDEF"));
    for (const QString &name : names) {
        EXPECT_FALSE(frame::Pictures::icon(name).pixmap(16, 16).isNull()) << qPrintable(name);
        // ICOFS2 must load but is exempt from the 16×16 size check that every other name meets.
        if (name != u"ICOFS2") {
            EXPECT_EQ(frame::Pictures::iconSize(name), QSize(16, 16)) << qPrintable(name);
        }
    }
    // ICOFS1 is not in the list, yet its picture must still load.
    EXPECT_FALSE(frame::Pictures::icon(u"ICOFS1").isNull()) << "the class no window creates has its picture too";
}

} // namespace
