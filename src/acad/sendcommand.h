#pragma once

#include "acad/commandtext.h"

namespace acad {

// Sends a built command string through ACADCMD. A refused one is not sent: its
// reason goes to the activity log and the bridge's trace. True when it was
// handed to ACADCMD.
bool sendCommand(const CommandText &command);

// Notes a refused command string's reason in the activity log and the bridge's trace.
void logRefused(const CommandText &command);

} // namespace acad
