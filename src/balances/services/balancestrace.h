#pragma once

#include <QLoggingCategory>

namespace balances {

// The trace of the area balances and their services.
Q_DECLARE_LOGGING_CATEGORY(lcBalances)

} // namespace balances
