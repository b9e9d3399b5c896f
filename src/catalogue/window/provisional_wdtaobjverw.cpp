// Members of the object-management window that drawing and the line types
// complete: until then they say in the trace
// that they do nothing yet.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/services/cataloguetrace.h"

void WDTAOBJVERW::notYetBuilt(const char *member) const
{
    qCDebug(catalogue::lcCatalogue) << "WDTAOBJVERW:" << member << "is not built yet";
}

void WDTAOBJVERW::READLINETYPES() { notYetBuilt("READLINETYPES"); }
void WDTAOBJVERW::PBDRAW() { notYetBuilt("PBDRAW"); }
void WDTAOBJVERW::PBTOPOBASE() { notYetBuilt("PBTOPOBASE"); }
void WDTAOBJVERW::PBHELP() { notYetBuilt("PBHELP"); }
void WDTAOBJVERW::CREATEIPDBF() { notYetBuilt("CREATEIPDBF"); }
