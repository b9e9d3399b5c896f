#pragma once

namespace balances {

// The three balance tables of a drawing, as the type symbols of the list pages
// name them: areas (FL_), lines (LI_) and quantities (ME_).
enum class BalanceKind { FLAECHEN, LINIEN, MENGEN };

} // namespace balances
