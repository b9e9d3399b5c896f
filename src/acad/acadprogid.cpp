#include "acad/acadprogid.h"

#include "acad/programsettings.h"

namespace acad {

QString acadProgId()
{
    const QString version = programIniString(QStringLiteral("System"), QStringLiteral("ACADVERSION"));
    return version.isEmpty() ? kAcadProgId : kAcadProgId + u'.' + version;
}

} // namespace acad
