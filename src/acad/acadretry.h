#pragma once

#include "acad/acadconnection.h"
#include "acad/acaderror.h"

#include "platform/error/errorhandler.h"

#include <QtGlobal>

#include <utility>

namespace acad {

// How long a routine repeats a failing call, counted from its start.
inline constexpr qint64 kRetryLimitMs = 60000;

// The breath between two attempts, on the clock, so that a refusing CAD
// system is not hammered and a fake clock moves.
inline constexpr qint64 kRetryPauseMs = 100;

// The start of a routine on the steady clock (kv::Clock).
qint64 retryStart();

// After a failed attempt: waits the breath before the next one and says
// whether that attempt may still start, at most 60 seconds after startMs. No
// breath when the time is up already, so a routine never runs past its limit
// by more than one breath.
bool nextAttempt(qint64 startMs);

// Notes in the trace that a routine gave up, with the last error it met.
void traceGivenUp(const kv::Error &error);

// The retry rule: with ACADERROR as the handler, runs the attempt until it
// completes and returns its result; an attempt that raises is repeated when
// the next one can start at most 60 seconds after startMs, otherwise the
// give-up value is returned. The handler before is in force again afterwards.
template<typename Result, typename Attempt>
Result retryAttempts(qint64 startMs, Result giveUp, Attempt attempt)
{
    kv::ErrorHandlerScope quiet(ACADERROR);
    for (;;) {
        try {
            return attempt();
        } catch (const kv::Error &error) {
            if (!nextAttempt(startMs)) {
                traceGivenUp(error);
                return giveUp;
            }
        }
    }
}

// The retry rule on the connection's CAD object. Without one no attempt can
// succeed: the give-up value comes at once.
template<typename Result, typename Attempt>
Result withRetry(qint64 startMs, Result giveUp, Attempt attempt)
{
    if (connection().OACAD.isNull())
        return giveUp;
    return retryAttempts(startMs, std::move(giveUp), std::move(attempt));
}

} // namespace acad
