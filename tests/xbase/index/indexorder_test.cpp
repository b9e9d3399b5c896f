#include "fakerecord.h"

#include "xbase/index/indexfile.h"
#include "xbase/index/indexorder.h"

#include "platform/error/error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace xbase;

namespace {

// A few designation rows: key number and kind (1 area, 2 line).
class Rows
{
public:
    explicit Rows(std::vector<std::pair<QString, double>> rows) : mRows(std::move(rows)) {}

    const RecordSource *at(quint32 recNo)
    {
        if (recNo == 0 || recNo > mRows.size())
            return nullptr;
        mRecord.set("CODE_NR", mRows[recNo - 1].first.leftJustified(10));
        mRecord.set("FLAECHE", mRows[recNo - 1].second);
        return &mRecord;
    }

    // The record as it is now, a copy that stays when the row changes.
    FakeRecord copyOf(quint32 recNo) { return *static_cast<const FakeRecord *>(at(recNo)); }

    void set(quint32 recNo, const QString &code, double kind)
    {
        if (recNo > mRows.size())
            mRows.resize(recNo);
        mRows[recNo - 1] = {code, kind};
    }
    quint32 count() const { return quint32(mRows.size()); }
    const RecordSource &fields() const { return mRecord; }

private:
    std::vector<std::pair<QString, double>> mRows;
    FakeRecord mRecord{{{"CODE_NR", {'C', 10, 0}, QString()}, {"FLAECHE", {'N', 3, 0}, 0.0}}};
};

using Entries = std::vector<std::pair<QByteArray, quint32>>;

Entries walk(const IndexOrder &order)
{
    Entries result;
    TagTree &tree = *order.tree();
    for (TagTree::Cursor at = tree.first(); at.isValid(); tree.next(at))
        result.emplace_back(tree.key(at).toByteArray().trimmed(), tree.recNo(at));
    return result;
}

TagInfo tag(const char *name, const char *key, const char *condition = "", bool unique = false)
{
    TagInfo info;
    info.name = name;
    info.keyExpression = key;
    info.condition = condition;
    info.unique = unique;
    return info;
}

// An index file holding one order, built from the rows.
struct OneOrderFile
{
    OneOrderFile(IndexFormat format, Rows &rows, const TagInfo &info)
        : file(dir.filePath(format == IndexFormat::Cdx ? "ZANT.CDX" : "ZANT.NTX"),
               format == IndexFormat::Cdx ? "ZANT.CDX" : "ZANT.NTX", format)
    {
        std::vector<std::unique_ptr<IndexOrder>> orders;
        orders.push_back(std::make_unique<IndexOrder>(info, rows.fields(), format));
        const TagKeys keys = orders.front()->buildKeys(rows.count(), [&](quint32 r) { return rows.at(r); });
        QString error;
        EXPECT_TRUE(file.build(std::move(orders), {keys}, false, &error)) << error.toStdString();
    }

    IndexOrder &order() { return *file.orders().front(); }

    // Rewrites row recNo and brings the order up to date, as a table write does.
    void change(Rows &rows, quint32 recNo, const QString &code, double kind)
    {
        const bool appended = recNo > rows.count();
        const FakeRecord old = appended ? FakeRecord({}) : rows.copyOf(recNo);
        rows.set(recNo, code, kind);
        file.beginChange();
        order().update(recNo, appended ? nullptr : &old, *rows.at(recNo));
        QString error;
        EXPECT_TRUE(file.endChange(&error)) << error.toStdString();
    }

    QTemporaryDir dir;
    IndexFile file;
};

class IndexOrderFormats : public testing::TestWithParam<IndexFormat>
{
};

TEST_P(IndexOrderFormats, BuildsAndFollowsChangesWithACondition)
{
    Rows rows({{"b12", 1}, {"A1", 2}, {"a1", 1}, {"C", 1}});
    OneOrderFile index(GetParam(), rows, tag("code_nr", "UPPER(CODE_NR)", "FLAECHE=1"));
    IndexOrder &order = index.order();
    EXPECT_EQ(order.info().name, "CODE_NR");
    EXPECT_EQ(order.info().keyLength, 10);
    EXPECT_EQ(walk(order), (Entries{{"A1", 3}, {"B12", 1}, {"C", 4}}));

    // record 2 becomes an area: it joins, before record 3 with the same key
    index.change(rows, 2, "a1", 1);
    EXPECT_EQ(walk(order), (Entries{{"A1", 2}, {"A1", 3}, {"B12", 1}, {"C", 4}}));

    // record 1 leaves by its condition, record 4 moves, record 5 comes
    index.change(rows, 1, "b12", 3);
    index.change(rows, 4, "0", 1);
    index.change(rows, 5, "zz", 1);
    EXPECT_EQ(walk(order), (Entries{{"0", 4}, {"A1", 2}, {"A1", 3}, {"ZZ", 5}}));
    EXPECT_FALSE(order.tree()->find(QByteArray("B12").leftJustified(10), 1).isValid());
}

// A unique order holds the first record of each key; a later record with a
// key that is there already stays out, also when it is written.
TEST_P(IndexOrderFormats, UniqueOrderHoldsTheFirstRecordOfAKey)
{
    Rows rows({{"B", 1}, {"A", 1}, {"B", 1}, {"A", 1}});
    OneOrderFile index(GetParam(), rows, tag("code_nr", "CODE_NR", "", true));
    EXPECT_EQ(walk(index.order()), (Entries{{"A", 2}, {"B", 1}}));
    index.change(rows, 5, "A", 1);
    index.change(rows, 3, "C", 1);
    EXPECT_EQ(walk(index.order()), (Entries{{"A", 2}, {"B", 1}, {"C", 3}}));
}

INSTANTIATE_TEST_SUITE_P(Formats, IndexOrderFormats, testing::Values(IndexFormat::Cdx, IndexFormat::Ntx),
                         [](const auto &info) { return info.param == IndexFormat::Cdx ? "Cdx" : "Ntx"; });

TEST(IndexOrder, SeekKeysArePartialForTextAndFullOtherwise)
{
    Rows rows({});
    IndexOrder text(tag("A", "UPPER(CODE_NR)"), rows.fields(), IndexFormat::Cdx);
    EXPECT_EQ(text.seekKey(QString("AB")), "AB");
    EXPECT_EQ(text.seekKey(QString("ABCDEFGHIJKL")), "ABCDEFGHIJ");
    IndexOrder number(tag("B", "FLAECHE"), rows.fields(), IndexFormat::Ntx);
    EXPECT_EQ(number.seekKey(1.0), "001");
}

// A number key of 4 bytes in a CDX file is Visual FoxPro's integer key:
// big-endian with the sign bit flipped, so that it sorts by bytes.
TEST(IndexOrder, FourByteNumberKeysOfCdxFilesAreIntegerKeys)
{
    Rows rows({});
    IndexOrder number(tag("B", "FLAECHE"), rows.fields(), IndexFormat::Cdx);
    EXPECT_TRUE(number.adoptStoredLength(8));
    ASSERT_TRUE(number.adoptStoredLength(4));
    EXPECT_EQ(number.seekKey(1.0).toHex(), "80000001");
    EXPECT_EQ(number.seekKey(-1.0).toHex(), "7fffffff");
    EXPECT_EQ(number.seekKey(0.0).toHex(), "80000000");
    IndexOrder text(tag("A", "CODE_NR"), rows.fields(), IndexFormat::Cdx);
    EXPECT_FALSE(text.adoptStoredLength(4));
}

TEST(IndexOrder, RefusesConditionsThatAreNoLogicalValue)
{
    Rows rows({});
    EXPECT_THROW(IndexOrder(tag("A", "CODE_NR", "FLAECHE"), rows.fields(), IndexFormat::Cdx, kv::CodePage::Cp1252,
                            "ZANT.DBF"),
                 kv::Error);
    EXPECT_THROW(IndexOrder(tag("A", "NOFIELD"), rows.fields(), IndexFormat::Cdx), kv::Error);
}

} // namespace
