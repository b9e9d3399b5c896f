#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace kv {

// Time as the program sees it. Everything that waits, retries or stamps a date
// takes a Clock, so that tests run on a FakeClock and never sleep.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds on a steady scale (only differences mean something).
    virtual qint64 nowMs() const = 0;

    // The local date and time of day, for log lines and file stamps.
    virtual QDateTime currentDateTime() const = 0;

    // Pauses the caller; the fake clock advances instead of waiting. On the GUI
    // thread the steady clock keeps windows painted meanwhile (no input, no outside calls).
    virtual void sleepMs(qint64 ms) = 0;

    // The clock in force for the process (a SteadyClock unless a test set another).
    static Clock &instance();

    // Sets the process clock; nullptr restores the steady one. The caller keeps ownership.
    static void setInstance(Clock *clock);
};

// The real clock.
class SteadyClock : public Clock
{
public:
    qint64 nowMs() const override;
    QDateTime currentDateTime() const override;
    void sleepMs(qint64 ms) override;
};

// A clock that moves only when told to, or when someone sleeps on it.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 14), QTime(9, 0)));

    qint64 nowMs() const override { return mNowMs; }
    QDateTime currentDateTime() const override { return mStart.addMSecs(mNowMs); }
    void sleepMs(qint64 ms) override { advance(ms); }

    // Moves the clock forward.
    void advance(qint64 ms) { mNowMs += ms > 0 ? ms : 0; }

    // Total time slept or advanced so far.
    qint64 elapsedMs() const { return mNowMs; }

private:
    QDateTime mStart;
    qint64 mNowMs = 0;
};

// Installs a clock for the lifetime of the scope (tests).
class ClockScope
{
public:
    explicit ClockScope(Clock &clock);
    ~ClockScope();
    ClockScope(const ClockScope &) = delete;
    ClockScope &operator=(const ClockScope &) = delete;

private:
    Clock *mPrevious;
};

} // namespace kv
