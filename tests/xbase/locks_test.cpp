// Record and file locks and exclusive opens between two handles of this
// process and between two processes: one scenario, run against both.

#include "handles.h"
#include "tablefixture.h"

#include "xbase/hostfile.h"
#include "xbase/lockmap.h"

#include <thread>

using namespace xbase;

namespace {

const xbasetest::Step kScenario[] = {
    {'A', "open LOCKS shared", "ok"},
    {'B', "open LOCKS shared", "ok"},
    // record lock against record lock
    {'A', "goto 1", "ok"},
    {'A', "rlock", "true"},
    {'B', "goto 1", "ok"},
    {'B', "rlock", "false"},
    {'B', "put 11", "error 40"},      // a write into a record someone else locked
    {'B', "goto 2", "ok"},
    {'B', "rlock", "true"},           // another record is free
    {'B', "put 22", "ok"},
    // file lock against record lock
    {'B', "flock", "false"},
    {'A', "unlock", "ok"},
    {'B', "flock", "true"},
    {'A', "rlock", "false"},
    {'A', "append 4", "error 40"},    // no append while another handle holds the file lock
    {'B', "unlock", "ok"},
    {'A', "flock", "true"},
    {'B', "goto 2", "ok"},
    {'B', "rlock", "false"},
    // locks are gone after close
    {'A', "close", "ok"},
    {'B', "rlock", "true"},
    {'B', "flock", "true"},
    {'B', "close", "ok"},
    // exclusive open against shared open
    {'A', "open LOCKS exclusive", "ok"},
    {'B', "open LOCKS shared", "error 21"},
    {'B', "open LOCKS exclusive", "error 21"},
    {'A', "rlock", "true"},           // an exclusive handle needs no locks
    {'A', "close", "ok"},
    {'B', "open LOCKS shared", "ok"},
    {'A', "open LOCKS exclusive", "error 21"},
    {'A', "open LOCKS shared", "ok"},
    {'A', "goto 2", "ok"},
    {'A', "put 33", "ok"},
    {'B', "close", "ok"},
    {'A', "close", "ok"},
};

class Locks : public xbasetest::TableTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(Locks, Scenario)
{
    createTable(QStringLiteral("LOCKS"), {{"NR", 'N', 4}});
    {
        Table t;
        t.open(QStringLiteral("LOCKS"));
        for (int i = 1; i <= 3; ++i) {
            t.append();
            t.setValue(1, i);
        }
    }
    ASSERT_TRUE(xbasetest::runScenario(kScenario, GetParam())) << XBASE_LOCKPROBE;

    Table check;
    check.open(QStringLiteral("LOCKS"));
    QList<double> values;
    for (check.goTop(); !check.isEof(); check.skip())
        values.append(check.value(1).toDouble());
    EXPECT_EQ(values, (QList<double>{1, 33, 3})) << "refused writes left nothing behind";
}

// A lock request that waits is queued: it is granted as soon as the holder
// lets go, and given up when its time runs out (a millisecond here).
TEST_F(Locks, WaitingRequestIsGrantedWhenTheHolderLetsGoOrGivesUpInTime)
{
    createTable(QStringLiteral("LOCKS"), {{"NR", 'N', 4}});
    {
        Table t;
        t.open(QStringLiteral("LOCKS"));
        t.append();
        t.save();
    }
    HostFile holder;
    ASSERT_TRUE(holder.open(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\LOCKS.DBF")), true, QStringLiteral("LOCKS")));
    ASSERT_TRUE(holder.tryLock(lockmap::kRecordBase + 1, 1, true));

    Table waiter;
    waiter.open(QStringLiteral("LOCKS"));
    EXPECT_FALSE(waiter.lockRecordWaiting(clock.nowMs() + 1));
    EXPECT_FALSE(waiter.lockFileWaiting(clock.nowMs() + 1));
    EXPECT_FALSE(waiter.lockRecordWaiting(clock.nowMs())) << "a deadline that has passed asks once";

    std::thread release([&] { holder.unlock(lockmap::kRecordBase + 1, 1); });
    EXPECT_TRUE(waiter.lockRecordWaiting(clock.nowMs() + 60'000));
    release.join();
    EXPECT_TRUE(waiter.isLocked(1));
    EXPECT_FALSE(holder.tryLock(lockmap::kRecordBase + 1, 1, true));
    waiter.unlock();
    EXPECT_TRUE(holder.tryLock(lockmap::kRecordBase, lockmap::kRecordSpan, true));
}

INSTANTIATE_TEST_SUITE_P(Handles, Locks, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "TwoProcesses" : "OneProcess";
                         });

} // namespace
