#include "acad/acadretry.h"

#include "acad/acadtrace.h"

#include "platform/clock/clock.h"

namespace acad {

qint64 retryStart()
{
    return kv::Clock::instance().nowMs();
}

bool nextAttempt(qint64 startMs)
{
    kv::Clock &clock = kv::Clock::instance();
    if (clock.nowMs() - startMs > kRetryLimitMs)
        return false;
    clock.sleepMs(kRetryPauseMs);
    return clock.nowMs() - startMs <= kRetryLimitMs;
}

void traceGivenUp(const kv::Error &error)
{
    qCDebug(lcAcad).noquote() << "CAD call given up after 60 seconds:" << error.toString();
}

} // namespace acad
