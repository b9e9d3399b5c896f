/*
 * Reads and writes the name of the current object profile in two stores: Zonara.INI in the DBK
 * folder and the registry. A read picks one store by the INI value ACADVersion. A write always
 * goes to both, so the stores agree whichever one a later read chooses.
 */
#include "catalogue/services/currentprofile.h"

#include "catalogue/services/cataloguetrace.h"

#include "gui/inifilespec.h"
#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "settings/registrykeys.h"
#include "xbase/fieldvalue.h"

namespace catalogue {

namespace {

const QString kSection = QStringLiteral("System");

QString iniFile()
{
    return globals().gcDBKPath + QStringLiteral("Zonara.INI");
}

} // namespace

QString storedCurrentProfile()
{
    const IniFileSpec ini(iniFile());
    // The comparison is exact, so "15" selects the INI while "15 " or "015" falls through to the
    // registry.
    const QString name = ini.GetString(kSection, QStringLiteral("ACADVersion")) == u"15"
                             ? ini.GetString(kSection, QStringLiteral("Profil"))
                             : RegistryReadString(QStringLiteral("CU"), frame::kProductKey, QStringLiteral("Currentprofile"));
    return xbase::withoutTrailingBlanks(name);
}

bool storeCurrentProfile(const QString &name)
{
    const QString profile = xbase::withoutTrailingBlanks(name);
    IniFileSpec ini(iniFile());
    const bool inIni = ini.WriteString(kSection, QStringLiteral("Profil"), profile);
    const bool inRegistry = RegistryWrite(QStringLiteral("CU"), frame::kProductKey, QStringLiteral("CurrentProfile"), profile);
    if (!inIni)
        qCDebug(lcCatalogue).noquote() << "the current profile" << profile << "is not in" << iniFile();
    if (!inRegistry)
        qCDebug(lcCatalogue).noquote() << "the current profile" << profile << "is not in the registry";
    // True only when both writes succeeded; each failed store is traced on its own, so a partial
    // store shows which side is stale.
    return inIni && inRegistry;
}

} // namespace catalogue
