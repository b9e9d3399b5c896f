#include "catalogue/services/currentprofile.h"

#include "frame/kv/inifilespec.h"
#include "frame/kv/registryaccess.h"
#include "frame/settings/globals.h"
#include "frame/settings/registrykeys.h"
#include "xbase/fieldvalue.h"

namespace catalogue {

QString storedCurrentProfile()
{
    const IniFileSpec ini(globals().gcDBKPath + QStringLiteral("Zonara.INI"));
    const QString section = QStringLiteral("System");
    const QString name = ini.GetString(section, QStringLiteral("ACADVersion")) == u"15"
                             ? ini.GetString(section, QStringLiteral("Profil"))
                             : RegistryReadString(QStringLiteral("CU"), frame::kProductKey, QStringLiteral("Currentprofile"));
    return xbase::withoutTrailingBlanks(name);
}

} // namespace catalogue
