#include "frame/start/maintenancecode.h"

#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

namespace frame {

QString maintenanceAccessCode()
{
    const QString stored = RegistryReadString(QStringLiteral("LM"), kProductKey, QStringLiteral("Wartungscode"));
    return stored.isEmpty() ? QStringLiteral("QWXB73") : stored;
}

bool maintenanceCommandWanted()
{
    return qEnvironmentVariableIsSet("Zonara") && qEnvironmentVariable("Zonara") == maintenanceAccessCode();
}

} // namespace frame
