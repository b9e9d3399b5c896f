#pragma once

#include "platform/automation/automationref.h"

#include <QString>

namespace kv {

// The running object of a ProgID, as COM's get-active-object: this process's
// running-object table first, then a server of another process on the session bus.
// Raises NotRunning when the ProgID is known (registered here, or startable through
// the bus) but nothing runs, and NotRegistered when the ProgID is not known at all.
AutomationRef getActiveObject(const QString &progId);

// An object of a ProgID, as COM's create-object: this process's class registry
// first, then a server the session bus can start. Raises NotRegistered for an
// unknown ProgID and CreateFailed when the server does not come up.
AutomationRef createObject(const QString &progId);

// The running object of a ProgID, else a new one: what a caller does that only
// needs the program behind the ProgID to run. Raises createObject's error when
// neither works.
AutomationRef getOrCreateObject(const QString &progId);

} // namespace kv
