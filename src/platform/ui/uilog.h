#pragma once

#include <QLoggingCategory>

namespace kv {

// The trace of the user-interface layer: failed starts and opens, errors stopped at
// the event loop.
Q_DECLARE_LOGGING_CATEGORY(lcUi)

} // namespace kv
