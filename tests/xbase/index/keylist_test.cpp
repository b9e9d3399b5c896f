#include "xbase/index/keylist.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using xbase::KeyList;

namespace {

QByteArray key(const char *text, int length = 6)
{
    return QByteArray(text).leftJustified(length, ' ', true);
}

std::vector<std::pair<QByteArray, quint32>> contents(const KeyList &list)
{
    std::vector<std::pair<QByteArray, quint32>> result;
    for (KeyList::Position p = list.first(); p.isValid(); p = list.next(p))
        result.emplace_back(list.key(p).toByteArray(), list.recNo(p));
    return result;
}

// Many random inserts and deletes against std::set: order, ties in record
// order, and both walking directions agree after every block split and merge.
TEST(KeyList, StaysSortedThroughRandomInsertsAndDeletes)
{
    std::mt19937 random(4711);
    KeyList list(4, KeyList::Ordering::Bytes);
    std::set<std::pair<QByteArray, quint32>> reference;
    for (int step = 0; step < 20000; ++step) {
        const QByteArray k = QByteArray::number(random() % 500).rightJustified(4, '0');
        const quint32 rec = random() % 50 + 1;
        if (random() % 3 == 0 && !reference.empty()) {
            const bool present = reference.count({k, rec}) > 0;
            EXPECT_EQ(list.remove(k, rec), present);
            reference.erase({k, rec});
        } else if (!reference.count({k, rec})) {
            list.insert(k, rec);
            reference.insert({k, rec});
        }
    }
    ASSERT_EQ(list.size(), qsizetype(reference.size()));
    const auto forward = contents(list);
    EXPECT_TRUE(std::equal(forward.begin(), forward.end(), reference.begin(), reference.end()));

    std::vector<std::pair<QByteArray, quint32>> backward;
    for (KeyList::Position p = list.last(); p.isValid(); p = list.previous(p))
        backward.emplace_back(list.key(p).toByteArray(), list.recNo(p));
    EXPECT_TRUE(std::equal(backward.begin(), backward.end(), reference.rbegin(), reference.rend()));
}

TEST(KeyList, EqualKeysKeepRecordOrderWhateverTheInsertOrder)
{
    KeyList list(6);
    for (quint32 rec : {7u, 3u, 9u, 1u})
        list.insert(key("MAIN"), rec);
    list.insert(key("FILM"), 5);
    const auto all = contents(list);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].second, 5u);
    EXPECT_EQ(all[1].second, 1u);
    EXPECT_EQ(all[2].second, 3u);
    EXPECT_EQ(all[3].second, 7u);
    EXPECT_EQ(all[4].second, 9u);
}

TEST(KeyList, OrdersTextByTheTraditionalCollation)
{
    KeyList list(6);
    for (const char *k : {"b", "B", "\xC4", "A", "a", "1", " "})
        list.insert(key(k), 1);
    QByteArray order;
    for (KeyList::Position p = list.first(); p.isValid(); p = list.next(p))
        order.append(list.key(p)[0]);
    // blank, digits, then each letter with its accented and lower-case forms
    EXPECT_EQ(order, QByteArray(" 1A\xC4" "aBb"));
}

struct SeekCase
{
    const char *prefix;
    const char *lowerKey; // nullptr: past the end
    quint32 lowerRec;
    const char *upperKey;
};

class KeyListSeek : public ::testing::TestWithParam<SeekCase>
{
};

// Partial seek (lowerBound of a prefix) and the end of a bottom scope
// (upperBound); chr(255) after a key takes every key that begins with it.
TEST_P(KeyListSeek, FindsTheBoundsOfAPrefix)
{
    KeyList list(6);
    list.insert(key("1A"), 4);
    list.insert(key("1A3"), 2);
    list.insert(key("1A"), 1);
    list.insert(key("1B"), 3);
    list.insert(key("Z"), 5);
    const SeekCase &c = GetParam();
    const QByteArray prefix = QByteArray(c.prefix);

    const KeyList::Position lower = list.lowerBound(prefix);
    if (!c.lowerKey) {
        EXPECT_FALSE(lower.isValid());
    } else {
        ASSERT_TRUE(lower.isValid());
        EXPECT_EQ(list.key(lower).toByteArray(), key(c.lowerKey));
        EXPECT_EQ(list.recNo(lower), c.lowerRec);
    }
    const KeyList::Position upper = list.upperBound(prefix);
    if (!c.upperKey)
        EXPECT_FALSE(upper.isValid());
    else
        EXPECT_EQ(list.key(upper).toByteArray(), key(c.upperKey));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyListSeek,
    ::testing::Values(SeekCase{"1A", "1A", 1, "1B"},
                      // the exact key, padded: "1A" must not run on into "1A3"
                      SeekCase{"1A    ", "1A", 1, "1A3"},
                      SeekCase{"1A3", "1A3", 2, "1B"},
                      SeekCase{"1", "1A", 1, "Z"},
                      SeekCase{"1A\xFF", "1B", 3, "1B"},
                      SeekCase{"0", "1A", 1, "1A"},
                      SeekCase{"ZZ", nullptr, 0, nullptr},
                      SeekCase{"", "1A", 1, nullptr}));

TEST(KeyList, AssignSortsAndAppendsStayInOrder)
{
    KeyList list(4, KeyList::Ordering::Bytes);
    QByteArray keys;
    std::vector<quint32> recs;
    for (int i = 2000; i > 0; --i) {
        keys.append(QByteArray::number(i % 700).rightJustified(4, '0'));
        recs.push_back(quint32(i));
    }
    list.assign(keys, recs);
    ASSERT_EQ(list.size(), 2000);
    list.insert("9999", 1);
    list.insert("0000", 5000);
    auto all = contents(list);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(all.front(), std::make_pair(QByteArray("0000"), 700u));
    EXPECT_EQ(all.back(), std::make_pair(QByteArray("9999"), 1u));

    QByteArray exported;
    std::vector<quint32> exportedRecs;
    list.exportTo(exported, exportedRecs);
    EXPECT_EQ(exported.size(), 2002 * 4);
    EXPECT_EQ(exportedRecs.size(), 2002u);
    EXPECT_TRUE(list.find("0000", 5000).isValid());
    EXPECT_FALSE(list.find("0000", 5001).isValid());
}

} // namespace
