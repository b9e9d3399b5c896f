#include "acad/programini.h"

#include "frame/kv/inifilespec.h"
#include "frame/settings/globals.h"

namespace acad {

QString programIniString(const QString &section, const QString &key)
{
    const IniFileSpec ini(globals().gcDBKPath + QStringLiteral("Zonara.INI"));
    return ini.GetString(section, key);
}

} // namespace acad
