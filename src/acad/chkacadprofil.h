#pragma once

#include <QString>

// Makes the profile the CAD system's active one; release 15 first creates it as
// a copy of the active profile when the registry lists no profile of that name.
// True when the active profile is that profile afterwards; false for another
// release. Errors of the copy and the switch (release 15) reach the caller.
bool CHKACADPROFIL(const QString &profile);
