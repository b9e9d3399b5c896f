// Members of the object-management window that the exchange of designations
// completes: until then they say in the trace
// that they do nothing yet.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/services/cataloguetrace.h"

void WDTAOBJVERW::notYetBuilt(const char *member) const
{
    qCDebug(catalogue::lcCatalogue) << "WDTAOBJVERW:" << member << "is not built yet";
}

void WDTAOBJVERW::PBEXPORT() { notYetBuilt("PBEXPORT"); }
void WDTAOBJVERW::PBIMPORT() { notYetBuilt("PBIMPORT"); }
