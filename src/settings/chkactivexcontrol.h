#pragma once

#include <QString>

// Checks a control file the windows need (the work folder's "dwgthumbnail.ocx").
// Our own widgets stand in for the control, so a file that exists needs no
// registration; a missing one is reported in a warning box, since the
// installation is then incomplete.
void CHKACTIVEXCONTROL(const QString &file);
