#pragma once

#include "platform/automation/automationref.h"

#include <QString>

namespace acad {

// The running object of the ProgID, else a new one; the empty reference when
// neither can be had. Quiet: with ACADERROR in force, neither failure reaches
// the program's error handler.
kv::AutomationRef activeOrCreated(const QString &progId);

} // namespace acad
