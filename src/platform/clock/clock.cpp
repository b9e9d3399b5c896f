#include "platform/clock/clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace kv {

namespace {

Clock *gInstalled = nullptr;

SteadyClock &steady()
{
    static SteadyClock clock;
    return clock;
}

} // namespace

Clock &Clock::instance()
{
    return gInstalled ? *gInstalled : steady();
}

void Clock::setInstance(Clock *clock)
{
    gInstalled = clock;
}

qint64 SteadyClock::nowMs() const
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

QDateTime SteadyClock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

void SteadyClock::sleepMs(qint64 ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

FakeClock::FakeClock(QDateTime start)
    : mStart(std::move(start))
{
}

ClockScope::ClockScope(Clock &clock)
    : mPrevious(gInstalled)
{
    gInstalled = &clock;
}

ClockScope::~ClockScope()
{
    gInstalled = mPrevious;
}

} // namespace kv
