/*
 * Defines the logging category that the balance services trace through.
 */
#include "balances/services/balancestrace.h"

namespace balances {

Q_LOGGING_CATEGORY(lcBalances, "korvanel.balances")

} // namespace balances
