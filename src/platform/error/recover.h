#pragma once

#include "platform/error/error.h"

#include <QLoggingCategory>

namespace kv {

// Where recover() traces the errors it ends.
Q_DECLARE_LOGGING_CATEGORY(lcRecovered)

// Runs call. A kv::Error it raises, which the error handler in force has seen
// already, ends here and is traced: the caller goes on as if the call had
// found nothing (a setting that cannot be read counts as missing).
template<typename Call>
void recover(Call &&call)
{
    try {
        call();
    } catch (const Error &error) {
        qCDebug(lcRecovered).noquote() << error.toString();
    }
}

// The result of call, or the fallback when it raises a kv::Error (recover()).
template<typename Result, typename Call>
Result resultOr(Result fallback, Call &&call)
{
    recover([&] { fallback = call(); });
    return fallback;
}

} // namespace kv
