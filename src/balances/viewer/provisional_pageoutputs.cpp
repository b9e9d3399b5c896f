// The print buttons of the balance pages and the spreadsheet export of the
// schema page stand in here until the report printing and the spreadsheet
// export come: each button is there and does nothing yet. They replace these
// definitions.

#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtaflbiltable.h"

void WDTAFLBILSCHEMA::PBDRUCKEN() {}

void WDTAFLBILSCHEMA::PBEXCEL() {}

void WDTAFLBILTABLE::PBDRUCKEN() {}

void WDTAFLBILTABLE::PBEXCEL() {}
