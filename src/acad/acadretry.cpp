#include "acad/acadretry.h"

#include "acad/acadtrace.h"

#include "platform/clock/clock.h"

namespace acad {

qint64 retryStart()
{
    return kv::Clock::instance().nowMs();
}

bool mayRetry(qint64 startMs)
{
    return kv::Clock::instance().nowMs() - startMs <= kRetryLimitMs;
}

void retryPause()
{
    kv::Clock::instance().sleepMs(kRetryPauseMs);
}

void traceGivenUp(const kv::Error &error)
{
    qCDebug(lcAcad).noquote() << "CAD call given up after 60 seconds:" << error.toString();
}

} // namespace acad
