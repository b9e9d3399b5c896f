#include "platform/clock/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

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
    if (ms <= 0)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    // A wait on the GUI thread keeps the windows painted, but takes no user input
    // and no outside calls, so nothing runs in between that the waiting code does not expect.
    const qint64 deadline = nowMs() + ms;
    for (qint64 left = ms; left > 0; left = deadline - nowMs()) {
        const qint64 slice = std::min<qint64>(left, 20);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers,
                                        static_cast<int>(slice));
        const qint64 rest = std::min(deadline - nowMs(), slice);
        if (rest > 0)
            QThread::msleep(static_cast<unsigned long>(rest));
    }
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
