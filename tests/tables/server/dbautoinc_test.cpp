#include "tables/server/dbautoinc.h"

#include "xbase/createtable.h"
#include "xbase/lockwait.h"

#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

#include "tempprefix.h"

#include <QProcess>
#include <QSet>

#include <memory>

#include <gtest/gtest.h>

namespace {

const QString kCounter = QStringLiteral("C:\\ZONARA\\DBK\\AUTOINC.DBF");

class DbAutoIncTest : public ::testing::Test
{
protected:
    // A counter table made by the test with the given counters.
    void makeCounters(const QList<std::pair<const char *, int>> &counters)
    {
        xbase::createTable(kCounter, dbAutoInc::structure());
        xbase::Table table;
        table.open(kCounter);
        for (const auto &[key, value] : counters) {
            table.append();
            table.setValue(u"SEARCHKEY", QString::fromLatin1(key));
            table.setValue(u"COUNTER", value);
            table.save();
        }
        table.close();
    }

    testsupport::TempPrefix prefix;
    kv::FakeClock clock;
    kv::ClockScope clockScope{clock};
};

TEST_F(DbAutoIncTest, MissingTableIsCreatedWithItsStructure)
{
    ASSERT_FALSE(winpath::Environment::instance().exists(kCounter));
    dbAutoInc counter;
    EXPECT_TRUE(counter.isOpen());
    EXPECT_TRUE(counter.isShared());
    ASSERT_EQ(counter.fieldCount(), 2);
    EXPECT_TRUE(counter.field(1).sameStructure({QStringLiteral("COUNTER"), 'N', 10, 0}));
    EXPECT_TRUE(counter.field(2).sameStructure({QStringLiteral("SEARCHKEY"), 'C', 10, 0}));
    EXPECT_EQ(counter.recCount(), 0);
    EXPECT_FALSE(counter.Seek(QStringLiteral("P_NR")));
    EXPECT_TRUE(counter.isEof());
}

TEST_F(DbAutoIncTest, SeekFindsTheFirstCounterInKeyOrderThatBeginsWithTheText)
{
    makeCounters({{"P_NR2", 5}, {"OBJPROF", 7}, {"p_nr", 1000}, {"BIL_NR", 3}});
    dbAutoInc counter(kCounter, true, false, QStringLiteral("DBFCDX"));
    ASSERT_TRUE(counter.Seek(QStringLiteral("P_NR")));
    EXPECT_EQ(counter.recNo(), 3);
    ASSERT_TRUE(counter.Seek(QStringLiteral("obj")));
    EXPECT_EQ(counter.valueTrimmed(u"SEARCHKEY").toString(), QStringLiteral("OBJPROF"));
    EXPECT_FALSE(counter.Seek(QStringLiteral("X")));
    EXPECT_TRUE(counter.isEof());
}

TEST_F(DbAutoIncTest, NewIdGivesTheStoredNumberAndCountsOn)
{
    makeCounters({{"P_NR", 1000}, {"P_NR2", 5}});
    dbAutoInc first(kCounter, true, false, QStringLiteral("DBFCDX"));
    dbAutoInc second(kCounter, true, false, QStringLiteral("DBFCDX"));
    EXPECT_EQ(first.NewID(QStringLiteral("P_NR")), 1000);
    EXPECT_EQ(second.NewID(QStringLiteral("P_NR")), 1001);
    EXPECT_EQ(first.NewID(QStringLiteral("p_nr")), 1002);
    EXPECT_EQ(first.NewID(QStringLiteral("P_NR2")), 5);

    ASSERT_TRUE(second.Seek(QStringLiteral("P_NR")));
    EXPECT_EQ(second.value(u"COUNTER").toInt(), 1003);
}

TEST_F(DbAutoIncTest, MissingCounterIsCreatedAndStartsAtOne)
{
    // "BIL" must not count the counter "BIL_NR" up.
    makeCounters({{"BIL_NR", 40}});
    dbAutoInc counter;
    EXPECT_EQ(counter.NewID(QStringLiteral("BIL")), 1);
    EXPECT_EQ(counter.NewID(QStringLiteral("BIL")), 2);
    EXPECT_EQ(counter.NewID(QStringLiteral("BIL_NR")), 40);
    EXPECT_EQ(counter.recCount(), 2);
}

TEST_F(DbAutoIncTest, CounterNameThatDoesNotFitIsRefused)
{
    dbAutoInc counter;
    kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    EXPECT_THROW(counter.NewID(QStringLiteral("VIEL_ZU_LANG")), kv::Error);
    EXPECT_THROW(counter.NewID(QStringLiteral("  ")), kv::Error);
    EXPECT_EQ(counter.recCount(), 0);
}

TEST_F(DbAutoIncTest, LockHeldElsewhereIsWaitedForUntilTheDeadlineThenGivenUp)
{
    xbase::LockWaitOnClock waitOnTheClock;
    xbase::LockWaitScope waitScope(waitOnTheClock);
    makeCounters({{"P_NR", 1000}});
    dbAutoInc holder(kCounter, true, false, QStringLiteral("DBFCDX"));
    ASSERT_TRUE(holder.Seek(QStringLiteral("P_NR")));
    ASSERT_TRUE(holder.lockRecord());

    dbAutoInc counter(kCounter, true, false, QStringLiteral("DBFCDX"));
    QList<kv::Error> seen;
    kv::ErrorHandlerScope handler([&](const kv::Error &error) { seen.append(error); });
    EXPECT_THROW(counter.NewID(QStringLiteral("P_NR")), kv::Error);
    EXPECT_EQ(clock.elapsedMs(), 10'000);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].genCode(), kv::GenCode::Lock);

    // The same for a new counter: the holder of the file lock keeps it from being added.
    ASSERT_TRUE(holder.lockFile());
    EXPECT_THROW(counter.NewID(QStringLiteral("OBJPROF")), kv::Error);
    EXPECT_EQ(clock.elapsedMs(), 20'000);

    // Once the lock is gone the number that was not given is the next one.
    holder.unlock();
    EXPECT_EQ(counter.NewID(QStringLiteral("P_NR")), 1000);
    EXPECT_EQ(counter.NewID(QStringLiteral("OBJPROF")), 1);
}

// A workstation that adds a counter holds the file lock from its look for the
// counter to its first number; another that builds the index file anew in
// that time (here: at an open that declares an order the file lacks) must keep
// the new counter's key, or the counter is added twice and numbers repeat.
TEST_F(DbAutoIncTest, CounterAddedElsewhereSurvivesAnIndexBuiltMeanwhile)
{
    makeCounters({});
    QProcess worker;
    worker.start(QStringLiteral(KORVANEL_NEWID_WORKER),
                 {prefix.path(), QStringLiteral("P_NR"), QStringLiteral("2"), QStringLiteral("pause")});
    while (!worker.canReadLine())
        ASSERT_TRUE(worker.waitForReadyRead(60000)) << worker.readAllStandardError().toStdString();
    ASSERT_EQ(worker.readLine().trimmed(), "appended");

    // The counter's record is in the file, its number not yet given.
    {
        xbase::Table other;
        other.open(kCounter, xbase::OpenOptions()
                                 .setIndexDriver(xbase::IndexFormat::Cdx)
                                 .setOrders({dbAutoInc::order(), {"BYNAME", "AUTOINC", "SEARCHKEY"}}));
        EXPECT_TRUE(other.orders().seek(QStringLiteral("P_NR"), xbase::SeekMode::Exact));
    }
    worker.write("go\n");
    ASSERT_TRUE(worker.waitForFinished(60000));
    ASSERT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
    EXPECT_EQ(worker.readAllStandardOutput(), "1\n2\n");

    dbAutoInc counter(kCounter, true, false, QStringLiteral("DBFCDX"));
    EXPECT_EQ(counter.NewID(QStringLiteral("P_NR")), 3);
    xbase::Table table;
    table.open(kCounter, xbase::OpenOptions().setReadOnly());
    EXPECT_EQ(table.recCount(), 1);
}

// Four processes draw numbers at once, each as fast as it can, from a counter
// table that is there or that they have to create first: every number is
// given once and no process gives up.
class ManyProcesses : public DbAutoIncTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ManyProcesses, GetDistinctNumbers)
{
    constexpr int kProcesses = 4;
    constexpr int kCount = 500;
    const bool tableThere = GetParam();
    if (tableThere)
        makeCounters({{"P_NR", 1000}});
    const int first = tableThere ? 1000 : 1;

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < kProcesses; ++i) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(QStringLiteral(KORVANEL_NEWID_WORKER),
                              {prefix.path(), QStringLiteral("P_NR"), QString::number(kCount)});
    }
    QSet<int> numbers;
    for (const auto &process : workers) {
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        for (const QByteArray &line : process->readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                numbers.insert(line.toInt());
        }
    }
    EXPECT_EQ(numbers.size(), kProcesses * kCount);
    EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), first);
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), first + kProcesses * kCount - 1);

    // One table, one counter record.
    xbase::Table table;
    table.open(kCounter, xbase::OpenOptions().setReadOnly());
    EXPECT_EQ(table.recCount(), 1);
    EXPECT_EQ(table.value(u"COUNTER").toInt(), first + kProcesses * kCount);
}

INSTANTIATE_TEST_SUITE_P(Counter, ManyProcesses, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "TableThere" : "TableMissing";
                         });

} // namespace
