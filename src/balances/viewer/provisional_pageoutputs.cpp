// The print buttons of the balance pages stand in here until the report
// printing comes: each button is there and does nothing yet. It replaces
// these definitions.

#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtaflbiltable.h"

void WDTAFLBILSCHEMA::PBDRUCKEN() {}

void WDTAFLBILTABLE::PBDRUCKEN() {}
