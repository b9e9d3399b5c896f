#include "xbase/lockwait.h"

#include "xbase/hostfile.h"

#include "platform/clock/clock.h"

namespace xbase {

namespace {

class QueuedLockWait : public LockWait
{
public:
    bool acquire(HostFile &file, qint64 start, qint64 length, bool exclusive, qint64 timeoutMs) override
    {
        return file.lockWithin(start, length, exclusive, timeoutMs);
    }
};

QueuedLockWait &queued()
{
    static QueuedLockWait wait;
    return wait;
}

LockWait *&installed()
{
    static LockWait *wait = nullptr;
    return wait;
}

} // namespace

LockWait &LockWait::instance()
{
    LockWait *wait = installed();
    return wait ? *wait : queued();
}

void LockWait::setInstance(LockWait *wait)
{
    installed() = wait;
}

bool LockWaitOnClock::acquire(HostFile &file, qint64 start, qint64 length, bool exclusive, qint64 timeoutMs)
{
    if (file.tryLock(start, length, exclusive))
        return true;
    kv::Clock::instance().sleepMs(timeoutMs);
    return false;
}

LockWaitScope::LockWaitScope(LockWait &wait)
    : mPrevious(installed())
{
    LockWait::setInstance(&wait);
}

LockWaitScope::~LockWaitScope()
{
    LockWait::setInstance(mPrevious);
}

} // namespace xbase
