// Index files that several processes write at once, that a killed writer
// leaves behind, that other programs wrote, and that hold descending or
// unique tags: on disk and through the table they always show the table's
// records in the order a brute-force sort gives.

#include "indexcheck.h"
#include "tablefixture.h"

#include "platform/winpath/prefix.h"

#include <QProcess>
#include <QRandomGenerator>

#include <sys/stat.h>

#include <memory>

using namespace xbase;

namespace {

// Index files are still written whole at commit, from keys that may have missed
// another writer's record; the tests of files on disk pass once the trees are
// maintained on their pages. Remove this switch with that change.
constexpr bool kTreesOnPages = false;

#define SKIP_UNTIL_TREES_ON_PAGES()                                                                                    \
    if (!kTreesOnPages)                                                                                                \
    GTEST_SKIP() << "index files are still written whole at commit"

class IndexPages : public xbasetest::TableTest
{
protected:
    // IDX.DBF with the orders of the load and `records` records, appended one
    // by one while the orders are open, so that the trees grow as writers grow them.
    void makeTable(int records)
    {
        createTable(indexload::kTable, indexload::fields());
        Table table;
        table.open(indexload::kTable, OpenOptions()
                                          .setShared(false)
                                          .setIndexDriver(IndexFormat::Cdx)
                                          .setOrders(indexload::orders()));
        QRandomGenerator random(17);
        for (int i = 1; i <= records; ++i) {
            table.append();
            table.setValue(u"NAME", indexload::name(random, 0));
            table.setValue(u"WERT", indexload::value(random));
            table.setValue(u"SEQ", i);
            table.save();
        }
        table.close();
    }

    static std::unique_ptr<QProcess> startWorker(int worker, int ops, quint32 seed, const QStringList &more = {})
    {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(XBASE_INDEXWORKER),
                       QStringList{kv::Prefix::driveC(), QString::number(worker), QString::number(ops),
                                   QString::number(seed)}
                           + more);
        return process;
    }
};

// Four writers append, give their records new keys and commit, all at once:
// afterwards the CDX (a text and a number tag) and the NTX file hold every
// record once in brute-force order, for our readers, Perl's and the table.
TEST_F(IndexPages, FourWritersLeaveIndexesInBruteForceOrder)
{
    SKIP_UNTIL_TREES_ON_PAGES();
    makeTable(300);
    constexpr int kWorkers = 4;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int worker = 1; worker <= kWorkers; ++worker)
        workers.push_back(startWorker(worker, 150, quint32(worker * 7919)));
    for (const auto &process : workers) {
        ASSERT_TRUE(process->waitForFinished(300000));
        ASSERT_EQ(process->exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }

    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    ASSERT_GT(rows.size(), 300u + kWorkers * 50);
    indexcheck::expectFilesMatch(rows);
    indexcheck::expectTableMatches(rows);
    indexcheck::expectFilesMatch(rows); // opening and reading changed nothing
}

// What the next open may do to an index file a killed writer left: mend a few
// pages, never build the file anew.
struct FileState
{
    ino_t inode = 0;
    QByteArray bytes;
};

// A writer killed just before its n-th write to a file (record, header, index
// page or whatever the index keeps for its recovery).
class KilledWriter : public IndexPages, public ::testing::WithParamInterface<int>
{
protected:
    FileState state(const QString &file) const
    {
        struct stat info{};
        const QString host = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + file);
        EXPECT_EQ(::stat(QFile::encodeName(host).constData(), &info), 0) << file.toStdString();
        return {info.st_ino, fileBytes(file)};
    }

    // The same inode, and at least nine pages in ten as they were.
    static void expectNotRebuilt(const FileState &before, const FileState &after, int pageSize, const char *file)
    {
        SCOPED_TRACE(file);
        EXPECT_EQ(after.inode, before.inode) << "the file was replaced";
        const qsizetype pages = std::max(before.bytes.size(), after.bytes.size()) / pageSize;
        qsizetype same = 0;
        for (qsizetype at = 0; at + pageSize <= std::min(before.bytes.size(), after.bytes.size()); at += pageSize)
            same += before.bytes.mid(at, pageSize) == after.bytes.mid(at, pageSize) ? 1 : 0;
        EXPECT_GE(same * 10, pages * 9) << same << " of " << pages << " pages unchanged";
    }
};

TEST_P(KilledWriter, NextOpenUsesTheIndexAsItIs)
{
    SKIP_UNTIL_TREES_ON_PAGES();
    makeTable(2000);
    const auto worker = startWorker(1, 400, 4242, {QString::number(GetParam())});
    ASSERT_TRUE(worker->waitForFinished(300000));
    ASSERT_EQ(worker->exitStatus(), QProcess::CrashExit) << "the writer ended before its write " << GetParam();

    const FileState cdx = state(indexload::kTable + QStringLiteral(".CDX"));
    const FileState ntx = state(indexload::kNtxFile);
    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    ASSERT_GE(rows.size(), 2000u);
    indexcheck::expectTableMatches(rows);
    expectNotRebuilt(cdx, state(indexload::kTable + QStringLiteral(".CDX")), 512, "CDX");
    expectNotRebuilt(ntx, state(indexload::kNtxFile), 1024, "NTX");
    indexcheck::expectFilesMatch(rows);
}

// From the first writes of the first record to writes well into the run.
INSTANTIATE_TEST_SUITE_P(Writes, KilledWriter, ::testing::Values(1, 2, 3, 4, 5, 7, 10, 16, 25, 41, 66, 107));

} // namespace
