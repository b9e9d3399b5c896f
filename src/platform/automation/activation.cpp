#include "platform/automation/activation.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/dbusclient.h"
#include "platform/automation/progidregistry.h"
#include "platform/automation/runningobjecttable.h"

namespace kv {

AutomationRef getActiveObject(const QString &progId)
{
    if (QObject *object = RunningObjectTable::instance().activeObject(progId))
        return AutomationRef(object);
    if (const auto remote = DBusClient::activeObject(progId))
        return *remote;
    if (!ProgIdRegistry::instance().isRegistered(progId) && !DBusClient::canStart(progId))
        ProgIdRegistry::raiseNotRegistered(progId);
    raise(automationError(AutomationFault::NotRunning,
                          QStringLiteral("Vorgang nicht verfügbar: %1 wird nicht ausgeführt.").arg(progId)));
}

AutomationRef createObject(const QString &progId)
{
    if (ProgIdRegistry::instance().isRegistered(progId))
        return AutomationRef(ProgIdRegistry::instance().create(progId));
    if (DBusClient::canStart(progId))
        return DBusClient::start(progId);
    ProgIdRegistry::raiseNotRegistered(progId);
}

AutomationRef getOrCreateObject(const QString &progId)
{
    try {
        return getActiveObject(progId);
    } catch (const Error &) {
        return createObject(progId);
    }
}

} // namespace kv
