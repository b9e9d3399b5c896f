#include "app/windowclassesabove.h"

#include "catalogue/plainview/wdtafestsetz.h"
#include "projects/wdtapm.h"

namespace app {

void registerWindowClassesAboveFrame()
{
    WDTAFESTSETZ::registerWindowClass();
    WDTAPM::registerWindowClass();
}

} // namespace app
