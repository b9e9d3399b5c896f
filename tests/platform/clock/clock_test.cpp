/*
 * Checks the clock abstraction. FakeClock keeps a millisecond count that moves only through
 * sleepMs() and advance(), and it carries its start date along. ClockScope installs a clock as
 * Clock::instance() for its lifetime and then puts back the one before it; SteadyClock measures
 * real time. Code that waits through Clock::instance(), like waitOnInstalledClock, therefore runs
 * at once under a fake clock. The last test requires a steady wait on the GUI thread to deliver
 * posted events.
 */
#include "platform/clock/clock.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

// Waits the way the program's retry loops do: on the clock in force.
qint64 waitOnInstalledClock(qint64 totalMs, qint64 stepMs)
{
    kv::Clock &clock = kv::Clock::instance();
    const qint64 start = clock.nowMs();
    int rounds = 0;
    // Each sleepMs on a fake clock moves nowMs by stepMs, so the loop ends after totalMs / stepMs
    // rounds: 60000 / 1000 = 60.
    while (clock.nowMs() - start < totalMs) {
        clock.sleepMs(stepMs);
        ++rounds;
    }
    return rounds;
}

} // namespace

TEST(FakeClock, SleepAndAdvanceMoveTimeAndDate)
{
    const QDateTime start(QDate(2024, 2, 28), QTime(23, 59, 59));
    kv::FakeClock clock(start);
    // The count starts at zero, whatever the start date.
    EXPECT_EQ(clock.nowMs(), 0);
    EXPECT_EQ(clock.currentDateTime(), start);

    clock.sleepMs(500);
    clock.advance(1500);
    EXPECT_EQ(clock.nowMs(), 2000);
    EXPECT_EQ(clock.elapsedMs(), 2000);
    // 2000 ms from one second before midnight carries the date into the next day.
    EXPECT_EQ(clock.currentDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1)));
}

TEST(FakeClock, NegativeOrZeroStepsNeverTurnTimeBack)
{
    struct Case { qint64 step; qint64 expected; };
    // Zero and negative steps leave the count at 100; only positive steps add to it.
    const Case cases[] = {{0, 100}, {-50, 100}, {1, 101}};
    for (const Case &c : cases) {
        kv::FakeClock clock;
        clock.advance(100);
        clock.sleepMs(c.step);
        EXPECT_EQ(clock.nowMs(), c.expected) << "step " << c.step;
    }
}

TEST(ClockScope, RetryLoopOnTheInstalledFakeClockNeverWaits)
{
    kv::FakeClock clock;
    kv::ClockScope scope(clock);
    // Sixty seconds of retries in one-second steps pass without real waiting.
    EXPECT_EQ(waitOnInstalledClock(60000, 1000), 60);
    EXPECT_EQ(clock.elapsedMs(), 60000);
}

TEST(ClockScope, NestedScopesRestoreThePreviousClock)
{
    // With no scope installed, instance() is the steady clock.
    kv::Clock &steady = kv::Clock::instance();
    kv::FakeClock outer;
    kv::FakeClock inner;
    {
        kv::ClockScope outerScope(outer);
        EXPECT_EQ(&kv::Clock::instance(), &outer);
        {
            kv::ClockScope innerScope(inner);
            EXPECT_EQ(&kv::Clock::instance(), &inner);
            kv::Clock::instance().sleepMs(250);
        }
        EXPECT_EQ(&kv::Clock::instance(), &outer);
        kv::Clock::instance().sleepMs(10);
    }
    EXPECT_EQ(&kv::Clock::instance(), &steady);
    // Each fake clock counts only the sleeps made while it was installed.
    EXPECT_EQ(inner.elapsedMs(), 250);
    EXPECT_EQ(outer.elapsedMs(), 10);
}

TEST(ClockScope, SetInstanceNullRestoresTheSteadyClock)
{
    kv::Clock &steady = kv::Clock::instance();
    kv::FakeClock fake;
    kv::Clock::setInstance(&fake);
    EXPECT_EQ(&kv::Clock::instance(), &fake);
    kv::Clock::setInstance(nullptr);
    EXPECT_EQ(&kv::Clock::instance(), &steady);
}

TEST(SteadyClock, NeverRunsBackwardsAndAZeroPauseReturns)
{
    kv::SteadyClock clock;
    const qint64 first = clock.nowMs();
    clock.sleepMs(0);
    clock.sleepMs(-5);
    EXPECT_GE(clock.nowMs(), first);
    EXPECT_TRUE(clock.currentDateTime().isValid());
}

// A wait on the GUI thread must not freeze the windows: events posted before the
// wait (a repaint, for one) are delivered while it lasts.
TEST(SteadyClock, AWaitOnTheMainThreadDeliversPostedEvents)
{
    class Counter : public QObject
    {
    public:
        int events = 0;
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::User)
                ++events;
            return QObject::event(e);
        }
    } counter;
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    // A one-millisecond wait is enough for the posted event to arrive before the check.
    kv::SteadyClock().sleepMs(1);
    EXPECT_EQ(counter.events, 1);
}
