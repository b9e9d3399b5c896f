#pragma once

#include <QLoggingCategory>

namespace xbase {

// The trace of the table layer: damage found, repairs made, files kept aside.
Q_DECLARE_LOGGING_CATEGORY(lcXbase)

} // namespace xbase
