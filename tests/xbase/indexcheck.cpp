/*
 * Builds the load table for the index-page tests and checks what the index files hold against a
 * brute-force sort of the table's records. rows reads every record, deleted ones included.
 * expectedOrder sorts them by a tag's key, with equal keys ordered by record number.
 * expectFilesMatch compares that order with our CDX and NTX readers and with Perl's dump.
 * expectTableMatches walks and seeks each order through a Table handle.
 */
#include "indexcheck.h"

#include "index/indexfixtures.h"
#include "orderfixture.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/keyorder.h"
#include "xbase/createtable.h"
#include "xbase/index/ntxfile.h"
#include "xbase/table.h"

#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace xbase;

namespace indexload {

void makeTable(int records)
{
    // The table is opened exclusively with the load's orders, so each save adds its keys to the
    // trees one record at a time.
    createTable(kTable, fields());
    Table table;
    table.open(kTable, OpenOptions().setShared(false).setIndexDriver(IndexFormat::Cdx).setOrders(orders()));
    // Seed 17 with worker 0 gives the same names, all ending in "0", on every run.
    QRandomGenerator random(17);
    for (int i = 1; i <= records; ++i) {
        table.append();
        table.setValue(u"NAME", name(random, 0));
        table.setValue(u"WERT", value(random));
        table.setValue(u"SEQ", i);
        table.save();
    }
    table.close();
}

} // namespace indexload

namespace indexcheck {

std::vector<Row> rows(const QString &tableName)
{
    std::vector<Row> result;
    Table table;
    // Deleted records are read too, as they stay in the indexes.
    table.setHideDeleted(false);
    table.open(tableName, OpenOptions().setReadOnly());
    for (table.goTop(); !table.isEof(); table.skip())
        result.push_back({quint32(table.recNo()), table.rawValue(table.fieldPos(u"NAME")), table.value(u"WERT").toDouble()});
    return result;
}

namespace {

QByteArray upperName(const Row &row)
{
    // The NAME tag's key is UPPER(NAME): the bytes are decoded, upper-cased and encoded back into
    // the table's bytes.
    return kv::encode(kv::upper(kv::decode(row.name)));
}

// The key a tag of the load gives a row, for text tags; empty for the number tag.
QByteArray textKey(const Row &row, const QString &tag)
{
    if (tag == u"NAME")
        return upperName(row);
    if (tag == u"IDXNAME")
        return row.name;
    return {};
}

} // namespace

std::vector<quint32> expectedOrder(const std::vector<Row> &rows, const QString &tag)
{
    std::vector<Row> sorted = rows;
    const KeyOrder collation(KeyOrder::Kind::Collation);
    std::sort(sorted.begin(), sorted.end(), [&](const Row &a, const Row &b) {
        // WERT compares the numbers themselves, and equal values are ordered by record number.
        if (tag == u"WERT")
            return a.value != b.value ? a.value < b.value : a.recNo < b.recNo;
        // Text tags use the traditional collation, which orders equal keys by record number; for
        // WERT, textKey would give an empty key.
        return collation.compare(textKey(a, tag), a.recNo, textKey(b, tag), b.recNo) < 0;
    });
    std::vector<quint32> recNos;
    for (const Row &row : sorted)
        recNos.push_back(row.recNo);
    return recNos;
}

namespace {

std::map<quint32, const Row *> byRecNo(const std::vector<Row> &rows)
{
    std::map<quint32, const Row *> result;
    // The map holds pointers into rows, so rows must outlive it.
    for (const Row &row : rows)
        result[row.recNo] = &row;
    return result;
}

// The same record numbers in the same order; else where they part.
::testing::AssertionResult sameOrder(const std::vector<quint32> &seen, const std::vector<quint32> &expected)
{
    // The four-iterator form also catches lists of different length: if seen is a strict prefix of
    // expected, the lists part at seen.size().
    const auto parted = std::mismatch(seen.begin(), seen.end(), expected.begin(), expected.end());
    if (parted.first == seen.end() && parted.second == expected.end())
        return ::testing::AssertionSuccess();
    const size_t at = size_t(parted.first - seen.begin());
    // Shows the three numbers on each side of the parting place and brackets it. For at = 5 this
    // prints indices 2 to 8 with [ ] around index 5, cut short at the end of the list.
    auto around = [at](const std::vector<quint32> &recNos) {
        std::string text;
        for (size_t i = at >= 3 ? at - 3 : 0; i < std::min(recNos.size(), at + 4); ++i)
            text += (i == at ? " [" : " ") + std::to_string(recNos[i]) + (i == at ? "]" : "");
        return text;
    };
    return ::testing::AssertionFailure() << seen.size() << " entries seen, " << expected.size()
                                         << " expected; they part at " << at << ": seen" << around(seen)
                                         << ", expected" << around(expected);
}

// A tag as a reader saw it, against the brute force: record numbers, and for
// text tags the keys too.
void expectTagMatches(const QString &tag, const std::vector<std::pair<QByteArray, quint32>> &entries,
                      const std::vector<Row> &rows, const char *reader)
{
    SCOPED_TRACE(std::string(reader) + " " + tag.toStdString());
    std::vector<quint32> recNos;
    for (const auto &entry : entries)
        recNos.push_back(entry.second);
    // ASSERT returns on a wrong order, so the key check below runs only on a sound order.
    ASSERT_TRUE(sameOrder(recNos, expectedOrder(rows, tag)));
    if (tag == u"WERT")
        return;
    const auto rowOf = byRecNo(rows);
    for (const auto &[key, recNo] : entries)
        EXPECT_EQ(key, indexfixtures::withoutTrailingBlanks(textKey(*rowOf.at(recNo), tag))) << "record " << recNo;
}

std::vector<std::pair<QByteArray, quint32>> entries(const TagKeys &tag)
{
    std::vector<std::pair<QByteArray, quint32>> result;
    for (qsizetype i = 0; i < tag.count(); ++i)
        result.emplace_back(indexfixtures::withoutTrailingBlanks(tag.key(i).toByteArray()), tag.recNos[size_t(i)]);
    return result;
}

QString hostOf(const QString &file)
{
    // winpath::resolve maps the Windows-form data folder to the path on this host.
    return winpath::resolve(QStringLiteral("C:\\ZONARA\\DBK\\") + file);
}

} // namespace

void expectFilesMatch(const std::vector<Row> &rows)
{
    const QString cdx = hostOf(indexload::kTable + QStringLiteral(".CDX"));
    const IndexContent compound = CdxFile::read(cdx);
    ASSERT_EQ(compound.status, IndexContent::Ok) << compound.reason.toStdString();
    // The CDX holds the NAME and WERT tags, while IDXNAME lives in its own NTX file.
    ASSERT_EQ(compound.tags.size(), 2u);
    for (const TagKeys &tag : compound.tags)
        expectTagMatches(tag.info.name, entries(tag), rows, "CdxFile::read");

    const QString ntx = hostOf(indexload::kNtxFile);
    const IndexContent single = NtxFile::read(ntx);
    ASSERT_EQ(single.status, IndexContent::Ok) << single.reason.toStdString();
    ASSERT_EQ(single.tags.size(), 1u);
    expectTagMatches(QStringLiteral("IDXNAME"), entries(single.tags.front()), rows, "NtxFile::read");

    const indexfixtures::PerlIndexDump perlCompound = indexfixtures::perlIndexDump(cdx);
    EXPECT_EQ(perlCompound.tags, (QStringList{"NAME", "WERT"}));
    for (const auto &[tag, keys] : perlCompound.entries)
        expectTagMatches(tag, keys, rows, "Perl");
    const indexfixtures::PerlIndexDump perlSingle = indexfixtures::perlIndexDump(ntx);
    ASSERT_EQ(perlSingle.entries.size(), 1u);
    // The one entry of the NTX dump has no tag name, so it is checked as IDXNAME.
    expectTagMatches(QStringLiteral("IDXNAME"), perlSingle.entries.begin()->second, rows, "Perl");
}

void expectTableMatches(const std::vector<Row> &rows)
{
    Table table;
    table.open(indexload::kTable, OpenOptions().setIndexDriver(IndexFormat::Cdx).setOrders(indexload::orders()));
    const auto rowOf = byRecNo(rows);
    for (const OrderDeclaration &order : indexload::orders()) {
        SCOPED_TRACE(order.name.toStdString());
        ASSERT_TRUE(table.orders().setOrder(order.name));
        const std::vector<quint32> expected = expectedOrder(rows, order.name);
        std::vector<quint32> walked;
        for (const qint64 recNo : xbasetest::OrderTest::all(table))
            walked.push_back(quint32(recNo));
        ASSERT_TRUE(sameOrder(walked, expected));

        // Every key once, in the order: its first record is where the seek lands.
        std::set<QString> sought;
        for (const quint32 recNo : expected) {
            const Row &row = *rowOf.at(recNo);
            const QVariant value =
                order.name == u"WERT"
                    ? QVariant(row.value)
                    : QVariant(kv::decode(indexfixtures::withoutTrailingBlanks(textKey(row, order.name))));
            if (!sought.insert(value.toString()).second)
                continue;
            EXPECT_TRUE(table.orders().seek(value, SeekMode::Exact)) << value.toString().toStdString();
            // expected orders equal keys by record number, so the first record met for a key is
            // the one an exact seek must land on.
            EXPECT_EQ(table.recNo(), recNo) << value.toString().toStdString();
        }
    }
}

} // namespace indexcheck
