#pragma once

#include "platform/error/error.h"

#include <QLoggingCategory>

namespace kv {

// Where resultOr traces the errors it ends.
Q_DECLARE_LOGGING_CATEGORY(lcRecovered)

// Runs call and returns its result. When it raises a kv::Error, which the error
// handler in force has seen already, the error ends here: it is traced and the
// fallback is returned (a setting that cannot be read counts as missing).
template<typename Result, typename Call>
Result resultOr(Result fallback, Call &&call)
{
    try {
        return call();
    } catch (const Error &error) {
        qCDebug(lcRecovered).noquote() << error.toString();
        return fallback;
    }
}

} // namespace kv
