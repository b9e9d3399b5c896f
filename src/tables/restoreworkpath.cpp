#include "tables/restoreworkpath.h"

#include "settings/globals.h"

#include "platform/winpath/winpath.h"

bool RESTOREWORKPATH()
{
    const Globals &g = globals();
    winpath::Environment &environment = winpath::Environment::instance();
    if (!g.gcStartDrive.isEmpty())
        environment.setCurrentDrive(g.gcStartDrive.at(0));
    return !g.gcStartDir.isEmpty() && environment.setCurrentDir(g.gcStartDir);
}
