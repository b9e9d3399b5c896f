// A table whose index files were just built has no index journals yet. A
// writer killed at its first journal write, or a disk that runs full there,
// leaves the journal without a complete header: every open afterwards,
// shared or exclusive, still succeeds (even while the disk stays full), and
// the indexes hold the table.

#include "indexcheck.h"
#include "tablefixture.h"
#include "writefaults.h"

#include "platform/error/systemerror.h"
#include "platform/winpath/prefix.h"

#include <QDir>
#include <QProcess>

#include <cerrno>

using namespace xbase;

namespace {

struct FirstWrite
{
    const char *name;
    const char *journal; // the end of the journal's name
    bool killed;         // killed just after its first write; else the disk is full from its second on
};

void PrintTo(const FirstWrite &write, std::ostream *out)
{
    *out << write.name;
}

class FirstJournalWrite : public xbasetest::TableTest, public ::testing::WithParamInterface<FirstWrite>
{
protected:
    // 300 records, then the orders built at one go: the index files exist, their journals do not.
    void SetUp() override
    {
        createTable(indexload::kTable, indexload::fields());
        {
            Table table;
            table.open(indexload::kTable, OpenOptions().setShared(false));
            QRandomGenerator random(23);
            for (int i = 1; i <= 300; ++i) {
                table.append();
                table.setValue(u"NAME", indexload::name(random, 0));
                table.setValue(u"WERT", indexload::value(random));
                table.setValue(u"SEQ", i);
                table.save();
            }
        }
        Table table;
        table.open(indexload::kTable, options(true));
        table.close();
        ASSERT_EQ(journals(), QStringList());
    }

    static OpenOptions options(bool shared)
    {
        return OpenOptions().setShared(shared).setIndexDriver(IndexFormat::Cdx).setOrders(indexload::orders());
    }

    QStringList journals() const
    {
        return QDir(prefix.host(QStringLiteral("C:\\ZONARA\\DBK"))).entryList({QStringLiteral("*.jnl")}, QDir::Files);
    }

    // Opens the table shared and exclusive, one after the other: each must succeed.
    static void expectOpens(const char *when)
    {
        for (const bool shared : {true, false}) {
            SCOPED_TRACE(std::string(when) + (shared ? ", shared" : ", exclusive"));
            Table table;
            EXPECT_NO_THROW(table.open(indexload::kTable, options(shared)));
            if (table.isOpen())
                EXPECT_EQ(table.recCount(), 300);
        }
    }
};

TEST_P(FirstJournalWrite, LeavesATableThatOpens)
{
    writefaults::Plan plan;
    plan.fileSuffix = GetParam().journal;
    if (GetParam().killed) {
        plan.dieAt = 2;
        QProcess worker;
        worker.setProcessEnvironment(writefaults::environmentWith(plan));
        worker.start(QStringLiteral(XBASE_INDEXWORKER), {kv::Prefix::driveC(), QStringLiteral("1"),
                                                         QStringLiteral("5"), QStringLiteral("77")});
        ASSERT_TRUE(worker.waitForFinished(120000));
        ASSERT_EQ(worker.exitStatus(), QProcess::CrashExit) << worker.readAllStandardError().toStdString();
    } else {
        plan.failFrom = 2;
        plan.failCount = 1000000;
        const writefaults::Scope full(plan);
        {
            Table table;
            table.open(indexload::kTable, options(true));
            table.append();
            table.setValue(u"NAME", QStringLiteral("Voll"));
            const kv::Error error = xbasetest::errorOf([&] { table.save(); });
            EXPECT_TRUE(error.description().contains(kv::systemErrorText(ENOSPC))) << error.description().toStdString();
            table.refresh();
        }
        ASSERT_GE(writefaults::writesSeen(), 2) << "the write never reached the journal";
        expectOpens("the disk still full");
    }
    ASSERT_FALSE(journals().isEmpty()) << "the journal was never written";

    expectOpens("afterwards");
    const std::vector<indexcheck::Row> rows = indexcheck::rows(indexload::kTable);
    ASSERT_EQ(rows.size(), 300u);
    indexcheck::expectTableMatches(rows);
    indexcheck::expectFilesMatch(rows);

    // The next write goes through the journal as any other.
    {
        Table table;
        table.open(indexload::kTable, options(true));
        table.append();
        table.setValue(u"NAME", QStringLiteral("Danach"));
        table.commit();
    }
    const std::vector<indexcheck::Row> after = indexcheck::rows(indexload::kTable);
    ASSERT_EQ(after.size(), 301u);
    indexcheck::expectTableMatches(after);
    indexcheck::expectFilesMatch(after);
}

INSTANTIATE_TEST_SUITE_P(KillOrDiskFull, FirstJournalWrite,
                         ::testing::Values(FirstWrite{"CdxKilledAfterWrite1", ".CDX.jnl", true},
                                           FirstWrite{"NtxKilledAfterWrite1", ".NTX.jnl", true},
                                           FirstWrite{"CdxDiskFullFromWrite2", ".CDX.jnl", false},
                                           FirstWrite{"NtxDiskFullFromWrite2", ".NTX.jnl", false}),
                         [](const ::testing::TestParamInfo<FirstWrite> &info) { return std::string(info.param.name); });

} // namespace
