#include "acad/chdirpath.h"

#include "platform/winpath/winpath.h"

bool CHDIRPATH(const QString &path)
{
    winpath::Environment &environment = winpath::Environment::instance();
    const QString folder = path.trimmed();
    if (winpath::hasDrive(folder))
        environment.setCurrentDrive(folder.front());
    return environment.setCurrentDir(folder);
}
