// The file manager of the desktop, in place of the Windows programs.

#include "frame/standardshellwindow.h"

#include "settings/globals.h"

#include "platform/ui/uiservices.h"

void STANDARDSHELLWINDOW::DATEIMANAGER()
{
    kv::ui().desktop->openDocument(globals().gcDBKPath);
}

void STANDARDSHELLWINDOW::EXPLORER()
{
    DATEIMANAGER();
}
