#pragma once

#include <QString>

// Sends one command string to the CAD system exactly as given (a trailing
// blank is its Enter): through the active drawing for release 15, as a DDE
// execute on "autocad.r14.dde", topic "SYSTEM", for release 14, not at all for
// another release. It first reads the caption and keeps it (also when none
// could be read). A command refused for more than 60 seconds is dropped
// without notice.
void ACADCMD(const QString &command);
