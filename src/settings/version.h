#pragma once

#include <QString>

// The version text: the first 50 bytes of VERSION.DAT in the SYS folder beside
// the work folder, blanks and line ends at both ends removed; empty when the
// file cannot be read. Works before INITGLOBALS.
QString GETVER();

// The same text from gcSYSPath + "VERSION.DAT"; so only after INITGLOBALS.
QString GETVERSION();
