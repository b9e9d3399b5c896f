#include "acad/programsettings.h"

#include "gui/inifilespec.h"
#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "options/extrasoptions.h"

namespace acad {

QString programIniString(const QString &section, const QString &key)
{
    const IniFileSpec ini(globals().gcDBKPath + QStringLiteral("Zonara.INI"));
    return ini.GetString(section, key);
}

QString extrasString(const QString &name)
{
    return kv::registryReadString(kv::RegRoot::CurrentUser, options::kExtrasKey, name);
}

} // namespace acad
