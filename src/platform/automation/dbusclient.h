#pragma once

#include "platform/automation/automationref.h"

#include <QDBusConnection>
#include <QString>

#include <optional>

namespace kv {

// Reaches automation objects of other processes over the session bus (the servers
// of dbusserver.h). References it gives behave like local ones; a call blocks
// until the server answers, as a COM call does.
class DBusClient
{
public:
    // The connection clients use: the session bus.
    static QDBusConnection connection();

    // The object another process publishes under the ProgID; nothing when no
    // process serves it, when this process itself does, or without a bus.
    static std::optional<AutomationRef> activeObject(const QString &progId);

    // Whether the bus can start a server for the ProgID (an activation file names it).
    static bool canStart(const QString &progId);

    // Has the bus start the ProgID's server and returns its object; raises
    // CreateFailed when it does not come up.
    static AutomationRef start(const QString &progId);

    // A reference to an object path of a bus name.
    static AutomationRef reference(const QString &service, const QString &path);
};

} // namespace kv
