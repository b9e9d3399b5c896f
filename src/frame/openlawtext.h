#pragma once

#include <QString>

// What OPENLAWTEXT answers, as the desktop's open does: above 32 is success.
inline constexpr int kLawTextOpened = 33;
inline constexpr int kLawTextNotFound = 2;

// Opens a law text or another help file of the SYS folder in the help viewer,
// maximised, by its bare file name in any case: without extension (the
// compiled form ".CHM" is preferred to the page ".HLP"), or with ".CHM" or
// ".HLP"; each is found in its form here (frame::helpFileForm). A name with a
// folder, a drive or another extension, or one of no help file there, opens
// nothing and is traced. Shows nothing itself.
int OPENLAWTEXT(const QString &fileName);
