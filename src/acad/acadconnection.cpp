#include "acad/acadconnection.h"

namespace acad {

Connection &connection()
{
    static Connection instance;
    return instance;
}

Release releaseOf(const QString &acadVer)
{
    if (acadVer.contains(QLatin1StringView("15")))
        return Release::R15;
    if (acadVer.contains(QLatin1StringView("14")))
        return Release::R14;
    return Release::Other;
}

Release currentRelease()
{
    return releaseOf(connection().gcAcadVer);
}

} // namespace acad
