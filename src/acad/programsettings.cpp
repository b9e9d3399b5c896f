#include "acad/programsettings.h"

#include "frame/kv/inifilespec.h"
#include "frame/kv/registryaccess.h"
#include "frame/settings/globals.h"
#include "frame/settings/registrykeys.h"

namespace acad {

QString programIniString(const QString &section, const QString &key)
{
    const IniFileSpec ini(globals().gcDBKPath + QStringLiteral("Zonara.INI"));
    return ini.GetString(section, key);
}

QString extrasString(const QString &name)
{
    return kv::registryReadString(kv::RegRoot::CurrentUser, frame::kExtrasKey, name);
}

} // namespace acad
