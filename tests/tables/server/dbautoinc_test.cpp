#include "tables/server/dbautoinc.h"

#include "xbase/createtable.h"

#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"

#include "tempprefix.h"

#include <QProcess>
#include <QSet>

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

TEST_F(DbAutoIncTest, LockHeldElsewhereWaitsOnTheClockThenGivesUp)
{
    makeCounters({{"P_NR", 1000}});
    dbAutoInc holder(kCounter, true, false, QStringLiteral("DBFCDX"));
    ASSERT_TRUE(holder.Seek(QStringLiteral("P_NR")));
    ASSERT_TRUE(holder.lockRecord());

    dbAutoInc counter(kCounter, true, false, QStringLiteral("DBFCDX"));
    QList<kv::Error> seen;
    kv::ErrorHandlerScope handler([&](const kv::Error &error) { seen.append(error); });
    EXPECT_THROW(counter.NewID(QStringLiteral("P_NR")), kv::Error);
    EXPECT_GE(clock.elapsedMs(), 10'000);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].genCode(), kv::GenCode::Lock);

    // Once the lock is gone the number that was not given is the next one.
    holder.unlock();
    EXPECT_EQ(counter.NewID(QStringLiteral("P_NR")), 1000);
}

TEST_F(DbAutoIncTest, TwoProcessesAtOnceGetDistinctNumbers)
{
    constexpr int kCount = 40;
    makeCounters({{"P_NR", 1000}});
    QProcess first, second;
    for (QProcess *process : {&first, &second})
        process->start(QStringLiteral(KORVANEL_NEWID_WORKER), {prefix.path(), QStringLiteral("P_NR"), QString::number(kCount)});
    QSet<int> numbers;
    for (QProcess *process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        for (const QByteArray &line : process->readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                numbers.insert(line.toInt());
        }
    }
    EXPECT_EQ(numbers.size(), 2 * kCount);
    EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), 1000);
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 1000 + 2 * kCount - 1);
}

} // namespace
