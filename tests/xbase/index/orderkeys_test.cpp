/*
 * Tests OrderKeys, an order built from records through a key expression and an optional condition.
 * Rows acts as a table of two fields, CODE_NR and FLAECHE, and hands out one FakeRecord refilled
 * for each record number. rebuild reads every row, update re-evaluates one record, and walk lists
 * the resulting keys with trailing padding removed.
 */
#include "fakerecord.h"

#include "xbase/index/orderkeys.h"

#include "platform/error/error.h"

#include <gtest/gtest.h>

using namespace xbase;

namespace {

// A few designation rows: key number and kind (1 area, 2 line).
class Rows
{
public:
    explicit Rows(std::vector<std::pair<QString, double>> rows) : mRows(std::move(rows)) {}

    // Record numbers start at 1; the same FakeRecord is refilled, so a reference from an earlier
    // call shows the latest row.
    const RecordSource &at(quint32 recNo)
    {
        // Codes are padded to the field width of 10.
        mRecord.set("CODE_NR", mRows[recNo - 1].first.leftJustified(10));
        mRecord.set("FLAECHE", mRows[recNo - 1].second);
        return mRecord;
    }

    void set(quint32 recNo, const QString &code, double kind) { mRows[recNo - 1] = {code, kind}; }
    quint32 count() const { return quint32(mRows.size()); }
    const RecordSource &fields() const { return mRecord; }

private:
    std::vector<std::pair<QString, double>> mRows;
    FakeRecord mRecord{{{"CODE_NR", {'C', 10, 0}, QString()}, {"FLAECHE", {'N', 3, 0}, 0.0}}};
};

std::vector<std::pair<QByteArray, quint32>> walk(const OrderKeys &order)
{
    std::vector<std::pair<QByteArray, quint32>> result;
    for (KeyList::Position p = order.keys().first(); p.isValid(); p = order.keys().next(p))
        result.emplace_back(order.keys().key(p).toByteArray().trimmed(), order.keys().recNo(p));
    return result;
}

TagInfo tag(const char *name, const char *key, const char *condition = "")
{
    TagInfo info;
    info.name = name;
    info.keyExpression = key;
    info.condition = condition;
    return info;
}

TEST(OrderKeys, BuildsAndFollowsChangesWithACondition)
{
    Rows rows({{"b12", 1}, {"A1", 2}, {"a1", 1}, {"C", 1}});
    OrderKeys order(tag("code_nr", "UPPER(CODE_NR)", "FLAECHE=1"), rows.fields(), IndexFormat::Cdx);
    // The lower-case tag name comes back upper-cased, and the key length of 10 follows the width
    // of CODE_NR.
    EXPECT_EQ(order.info().name, "CODE_NR");
    EXPECT_EQ(order.info().keyLength, 10);
    order.rebuild(rows.count(), [&](quint32 r) -> const RecordSource & { return rows.at(r); });
    using E = std::vector<std::pair<QByteArray, quint32>>;
    // Record 2 has kind 2, so the condition leaves it out; UPPER makes "a1" sort as "A1".
    EXPECT_EQ(walk(order), (E{{"A1", 3}, {"B12", 1}, {"C", 4}}));

    // record 2 becomes an area: it joins, before record 3 with the same key
    rows.set(2, "a1", 1);
    order.update(2, rows.at(2));
    EXPECT_EQ(walk(order), (E{{"A1", 2}, {"A1", 3}, {"B12", 1}, {"C", 4}}));

    // record 1 leaves by its condition, record 4 moves
    rows.set(1, "b12", 3);
    order.update(1, rows.at(1));
    rows.set(4, "0", 1);
    order.update(4, rows.at(4));
    EXPECT_EQ(walk(order), (E{{"0", 4}, {"A1", 2}, {"A1", 3}}));
    EXPECT_FALSE(order.keyOf(1).has_value());
    EXPECT_FALSE(order.positionOf(1).isValid());
    EXPECT_EQ(order.keys().recNo(order.positionOf(3)), 3u);

    // an appended record
    Rows more({{"b12", 3}, {"A1", 1}, {"a1", 1}, {"0", 1}, {"zz", 1}});
    // Record 5 comes from another Rows; "zz" sorts last as "ZZ", and the count is 4: records 2, 3,
    // 4 and 5.
    order.update(5, more.at(5));
    EXPECT_EQ(walk(order).back(), std::make_pair(QByteArray("ZZ"), 5u));
    EXPECT_EQ(order.toTagKeys().count(), 4);
}

TEST(OrderKeys, SeekKeysArePartialForTextAndFullOtherwise)
{
    Rows rows({});
    OrderKeys text(tag("A", "UPPER(CODE_NR)"), rows.fields(), IndexFormat::Cdx);
    // A text seek key may be shorter than the key; a longer one is cut to the key length of 10.
    EXPECT_EQ(text.seekKey(QString("AB")), "AB");
    EXPECT_EQ(text.seekKey(QString("ABCDEFGHIJKL")), "ABCDEFGHIJ");
    OrderKeys number(tag("B", "FLAECHE"), rows.fields(), IndexFormat::Ntx);
    // The numeric key of width 3 turns 1 into "001".
    EXPECT_EQ(number.seekKey(1.0), "001");
}

TEST(OrderKeys, RefusesConditionsThatAreNoLogicalValue)
{
    Rows rows({});
    // FLAECHE is numeric, so as a condition it is refused; an unknown field in the key is refused
    // too.
    EXPECT_THROW(OrderKeys(tag("A", "CODE_NR", "FLAECHE"), rows.fields(), IndexFormat::Cdx, kv::CodePage::Cp1252,
                           "ZANT.DBF"),
                 kv::Error);
    EXPECT_THROW(OrderKeys(tag("A", "NOFIELD"), rows.fields(), IndexFormat::Cdx), kv::Error);
}

} // namespace
