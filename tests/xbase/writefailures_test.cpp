// Writes that fail half way: the disk runs full while an index file, its
// journal or the table is written, or a write meets a damaged page. The
// process goes on with a clear error; the next write, or the next open once
// there is room again, mends what the failed write left; table and indexes
// then agree and nothing committed is lost.

#include "index/indexfixtures.h"
#include "indexcheck.h"
#include "tablefixture.h"
#include "writefaults.h"

#include "xbase/index/cdxleaf.h"

#include "platform/error/systemerror.h"

#include <QtEndian>

#include <cerrno>
#include <set>

using namespace xbase;

namespace {


// A record write of the test: a new record, or a new name for record 7.
enum class Write { Append, Update };

struct Failure
{
    const char *name;
    const char *file;   // the file whose writes fail (the end of its name)
    long failFrom;      // the first write to it that fails, counted from the record write
    Write write;
    bool recordWritten; // the table holds the record although the write failed
    const char *named;  // what the error names
};

void PrintTo(const Failure &failure, std::ostream *out)
{
    *out << failure.name;
}

const Failure kFailures[] = {
    // The table is written before the pages: the record is there, its keys are in the journal.
    {"CdxPages", ".CDX", 1, Write::Append, true, "IDX.CDX"},
    {"CdxPagesAfterOne", ".CDX", 2, Write::Update, true, "IDX.CDX"},
    {"NtxPages", "IDXNAME.NTX", 1, Write::Update, true, "IDXNAME.NTX"},
    // The record is noted before the table sees it: nothing is written.
    {"CdxJournalNote", ".CDX.jnl", 1, Write::Append, false, "IDX.CDX.jnl"},
    {"NtxJournalNote", ".NTX.jnl", 1, Write::Update, false, "IDXNAME.NTX.jnl"},
    // The page images, after the record was written.
    {"CdxJournalPages", ".CDX.jnl", 3, Write::Update, true, "IDX.CDX.jnl"},
    {"TableRecord", "IDX.DBF", 1, Write::Append, false, "IDX.DBF"},
    {"TableUpdate", "IDX.DBF", 1, Write::Update, false, "IDX.DBF"},
};

class WriteFailures : public xbasetest::TableTest,
                      public ::testing::WithParamInterface<std::tuple<Failure, bool>>
{
protected:
    void SetUp() override { indexload::makeTable(300); }

    static void open(Table &table)
    {
        table.open(indexload::kTable, OpenOptions().setIndexDriver(IndexFormat::Cdx).setOrders(indexload::orders()));
    }

    static void write(Table &table, Write kind, const QString &name)
    {
        if (kind == Write::Append)
            table.append();
        else
            table.goTo(7);
        table.setValue(u"NAME", name);
        table.save();
    }

    // The table's names, every record once.
    static std::multiset<QString> names()
    {
        std::multiset<QString> result;
        for (const indexcheck::Row &row : indexcheck::rows(indexload::kTable))
            result.insert(QString::fromLatin1(row.name).trimmed());
        return result;
    }
};

TEST_P(WriteFailures, GoOnWithAClearErrorAndMendLater)
{
    const auto &[failure, writeAgain] = GetParam();
    Table table;
    open(table);
    write(table, Write::Append, QStringLiteral("Vorher"));
    table.commit();

    kv::Error error;
    {
        writefaults::Plan plan;
        plan.fileSuffix = failure.file;
        plan.failFrom = failure.failFrom;
        plan.failCount = 1000; // until there is room again
        const writefaults::Scope full(plan);
        error = xbasetest::errorOf([&] { write(table, failure.write, QStringLiteral("Voll")); });
        EXPECT_GE(writefaults::writesSeen(), failure.failFrom) << "the write never reached the file";
    }
    EXPECT_EQ(error.subSystem(), QStringLiteral("BASE"));
    EXPECT_EQ(error.genCode(), kv::GenCode::Io);
    EXPECT_TRUE(error.description().contains(QString::fromLatin1(failure.named))) << error.description().toStdString();
    EXPECT_TRUE(error.description().contains(kv::systemErrorText(ENOSPC)))
        << error.description().toStdString();

    // There is room again.
    if (writeAgain) {
        table.save(); // a record the table did not take is written now
        write(table, Write::Append, QStringLiteral("Danach"));
        table.commit();
    } else {
        table.refresh();
    }
    table.close();

    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    indexcheck::expectTableMatches(rows); // the next open mends
    indexcheck::expectFilesMatch(rows);
    const std::multiset<QString> seen = names();
    EXPECT_EQ(seen.count(QStringLiteral("Vorher")), 1u);
    EXPECT_EQ(seen.count(QStringLiteral("Voll")), failure.recordWritten || writeAgain ? 1u : 0u);
    EXPECT_EQ(seen.count(QStringLiteral("Danach")), writeAgain ? 1u : 0u);
    EXPECT_EQ(rows.size(), 301u + (failure.write == Write::Append && (failure.recordWritten || writeAgain) ? 1 : 0)
                               + (writeAgain ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(DiskFull, WriteFailures, ::testing::Combine(::testing::ValuesIn(kFailures), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Failure, bool>> &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_ThenWrite" : "_ThenOpen");
                         });

// A handle that holds the file lock keeps the record count to itself while it
// appends in bulk. When the disk refuses an append, the index locks go: by
// then the header must count every record whose keys the index files hold,
// or another workstation that builds them meanwhile drops those keys.
using BulkAppendUnderFileLock = xbasetest::TableTest;

TEST_F(BulkAppendUnderFileLock, ARefusedAppendLeavesTheHeaderCountingTheIndexedRecords)
{
    indexload::makeTable(300);
    Table table;
    table.open(indexload::kTable, OpenOptions().setIndexDriver(IndexFormat::Cdx).setOrders(indexload::orders()));
    ASSERT_TRUE(table.lockFile());
    table.setBulkMode(true);
    const auto append = [&table] {
        table.append();
        table.setValue(u"NAME", QStringLiteral("Neu"));
        table.save();
    };
    for (int i = 0; i < 3; ++i)
        append();
    {
        writefaults::Plan plan;
        plan.fileSuffix = "IDX.DBF";
        plan.failFrom = 1;
        plan.failCount = 1; // the record; the header is written over in place
        const writefaults::Scope full(plan);
        EXPECT_EQ(xbasetest::errorOf(append).genCode(), kv::GenCode::Io);
    }
    const QByteArray header = fileBytes(QStringLiteral("C:\\ZONARA\\DBK\\IDX.DBF"));
    ASSERT_GE(header.size(), 8);
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 4), 303u);

    table.refresh();
    table.setBulkMode(false);
    table.unlock();
    table.close();
    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    EXPECT_EQ(rows.size(), 303u);
    indexcheck::expectFilesMatch(rows);
}

// A damaged page or journal met by a record write: the file is built anew
// from the table and the write goes on.
struct DamageMet
{
    const char *file;
    indexfixtures::Damage damage;
};

void PrintTo(const DamageMet &met, std::ostream *out)
{
    *out << met.damage.what;
}

// The root of every tag of a CDX file gets an impossible key count.
void damageRoots(QByteArray &bytes)
{
    const auto le32 = [&bytes](quint32 at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const quint32 directory = le32(0);
    QByteArray names;
    QByteArray previous;
    std::vector<quint32> headers;
    cdx::decodeLeaf(bytes.constData() + directory, directory, 10, ' ', previous, names, headers);
    for (const quint32 header : headers)
        bytes.replace(le32(header) + 2, 2, "\xff\xff");
}

class DamagedDuringWrite : public xbasetest::TableTest, public ::testing::WithParamInterface<DamageMet>
{
};

TEST_P(DamagedDuringWrite, IsBuiltAnewAndTheWriteGoesOn)
{
    indexload::makeTable(400);
    Table table;
    table.open(indexload::kTable, OpenOptions().setIndexDriver(IndexFormat::Cdx).setOrders(indexload::orders()));
    indexfixtures::damageFile(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + QString::fromLatin1(GetParam().file)),
                              GetParam().damage);

    const xbasetest::TraceCapture trace;
    for (const char *name : {"Neu", "Noch einer"}) {
        table.append();
        table.setValue(u"NAME", QString::fromLatin1(name));
        table.commit();
    }
    table.goTo(3);
    table.setValue(u"WERT", 4711);
    table.commit();
    table.close();
    EXPECT_TRUE(trace.text().contains(u"built anew")) << trace.text().toStdString();

    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    EXPECT_EQ(rows.size(), 402u);
    indexcheck::expectTableMatches(rows);
    indexcheck::expectFilesMatch(rows);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedDuringWrite,
    ::testing::Values(
        DamageMet{"IDX.CDX", {"Roots", damageRoots}},
        DamageMet{"IDX.CDX.jnl", {"Journal", [](QByteArray &bytes) { bytes = QByteArray(64, 'x'); }}}),
    [](const ::testing::TestParamInfo<DamageMet> &info) { return std::string(info.param.damage.what); });

} // namespace
