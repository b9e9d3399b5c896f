#pragma once

#include "balances/services/balancerows.h"
#include "balances/viewer/balancekind.h"

#include <QString>

namespace balances {

// The word that names a kind's balance in captions: "Flächenbilanz",
// "Längenbilanz" or "Mengenbilanz".
QString balanceTitle(BalanceKind kind);

// The tab-separated text of a whole balance table as the list pages put it on
// the clipboard: title, one detail line per row, then one summary line per run
// of a key number (balanceruns.h), every line ending in "\r\n". Values stand
// without blanks at either end; amounts carry their field's decimals, hectares
// and kilometres are exact without trailing zeros. The quantities detail gives
// each row's count under "ANZAHL", so its nine captions meet nine values.
QString balanceClipboardText(const BalanceRows &table, BalanceKind kind);

} // namespace balances
