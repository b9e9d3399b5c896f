// The outputs of the balance pages stand in here until the clipboard text, the
// report printing and the spreadsheet export come: each button is there and
// does nothing yet. They replace these definitions.

#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtaflbiltable.h"

void WDTAFLBILSCHEMA::PBDRUCKEN() {}

void WDTAFLBILSCHEMA::PBEXCEL() {}

void WDTAFLBILTABLE::PBDRUCKEN() {}

void WDTAFLBILTABLE::PBKOPIEREN(bool showMessage)
{
    Q_UNUSED(showMessage)
}

void WDTAFLBILTABLE::PBEXCEL() {}
