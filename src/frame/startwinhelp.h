#pragma once

#include <QString>

// Shows a help file of the older help format ("DDE" or "DDE.HLP" in the
// folder) in the help viewer, maximised, as its one page (frame::helpFileForm);
// no help program is started.
void STARTWINHELP(const QString &folder, const QString &helpFile);
