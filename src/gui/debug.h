#pragma once

#include <QLoggingCategory>
#include <QVariant>

namespace kv {

// The trace of the maker's window and utility layer.
Q_DECLARE_LOGGING_CATEGORY(lcKv)

} // namespace kv

// Writes one value to the library's trace; nothing is read back.
void debug(const QVariant &value);
