// The spreadsheet export of the balance pages stands in here until it
// comes: each button is there and does nothing yet. It replaces these
// definitions.

#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtaflbiltable.h"

void WDTAFLBILSCHEMA::PBEXCEL() {}

void WDTAFLBILTABLE::PBEXCEL() {}
