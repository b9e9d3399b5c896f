/*
 * Checks the traditional collation. A mixed list sorts into a fixed order, byte 255 weighs more
 * than every other byte, a string sorts before any longer string it starts, and the 256 byte
 * weights form a permutation. In the expected order, blanks and digits come first. At one position
 * A precedes Ä, which precedes a and then ä, and ß follows s.
 */
#include "platform/text/codepage.h"
#include "platform/text/collation.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

TEST(Collation, TraditionalOrderOfAMixedList)
{
    const QStringList expected = {
        QStringLiteral(" "),
        QStringLiteral("  B"),
        QStringLiteral("1"),
        QStringLiteral("9Z"),
        QStringLiteral("A"),
        QStringLiteral("AZ"),
        QStringLiteral("Ä"),
        QStringLiteral("a"),
        QStringLiteral("ä"),
        QStringLiteral("B"),
        QStringLiteral("O"),
        QStringLiteral("Ö"),
        QStringLiteral("P"),
        QStringLiteral("S"),
        QStringLiteral("s"),
        QStringLiteral("ß"),
        QStringLiteral("T"),
        QStringLiteral("U"),
        QStringLiteral("Ü"),
        QStringLiteral("Z"),
        QStringLiteral("z"),
        QString(QChar(0xFF)),
    };
    QStringList shuffled = expected;
    std::reverse(shuffled.begin(), shuffled.end());
    // Reversing and then rotating by seven gives a start order far from the sorted one.
    std::rotate(shuffled.begin(), shuffled.begin() + 7, shuffled.end());

    const kv::Collation &collation = kv::Collation::traditional();
    std::stable_sort(shuffled.begin(), shuffled.end(), [&](const QString &a, const QString &b) {
        return collation.compare(QStringView(a), QStringView(b)) < 0;
    });
    EXPECT_EQ(shuffled, expected);
}

TEST(Collation, Chr255IsAboveEveryOtherByte)
{
    const kv::Collation &collation = kv::Collation::traditional();
    for (int b = 0; b < 255; ++b)
        EXPECT_LT(collation.weight(static_cast<unsigned char>(b)), collation.weight(0xFF)) << b;
}

TEST(Collation, PrefixSortsFirstAndWeightsArePermutation)
{
    const kv::Collation &collation = kv::Collation::traditional();
    EXPECT_LT(collation.compare(QByteArrayView("HAFEN"), QByteArrayView("HAFENCITY")), 0);
    // comparePrefix looks only at the first 5 bytes, where HAFENCITY and HAFEN agree.
    EXPECT_EQ(collation.comparePrefix(QByteArrayView("HAFENCITY"), QByteArrayView("HAFEN"), 5), 0);
    bool seen[256] = {};
    // Marking each weight as seen shows that all values 0..255 occur, so no two bytes share a
    // weight.
    for (int b = 0; b < 256; ++b)
        seen[collation.weight(static_cast<unsigned char>(b))] = true;
    EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; }));
}
