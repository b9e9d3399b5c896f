#include "app/windowclassesabove.h"

#include "balances/editor/wdtaflbildef.h"
#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wexplobjtop.h"
#include "catalogue/objectpages/objectpages.h"
#include "catalogue/plainview/wdtafestsetz.h"
#include "catalogue/profilewindow/wdtaobjektprofil.h"
#include "catalogue/security/wdlgobjverwsecurity.h"
#include "catalogue/window/wdtaobjverw.h"
#include "projects/wdtapm.h"
#include "representation/representationpages.h"
#include "tables/windows/projektexplorer.h"
#include "tables/windows/wdlgprojektladen.h"
#include "tables/windows/wdlgprojektloeschen.h"
#include "tables/windows/wdtaprojektneu.h"

namespace app {

void registerWindowClassesAboveFrame()
{
    WDTAFESTSETZ::registerWindowClass();
    WDTAOBJVERW::registerWindowClass();
    WDLGOBJVERWSECURITY::registerWindowClass();
    catalogue::registerObjectPages();
    representation::registerRepresentationPages();
    WDTAOBJEKTPROFIL::registerWindowClass();
    WDTAPM::registerWindowClass();
    PROJEKTEXPLORER::registerWindowClass();
    WDTAPROJEKTNEU::registerWindowClass();
    WDLGPROJEKTLADEN::registerWindowClass();
    WDLGPROJEKTLOESCHEN::registerWindowClass();
    WDTAFLBIL::registerWindowClass();
    WEXPLOBJTOP::registerWindowClass();
    WDTAFLBILDEF::registerWindowClass();
}

} // namespace app
