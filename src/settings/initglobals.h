#pragma once

// Sets up the global settings once at start, in this order: the INI object of
// the work folder (named global OINI), the computer's name, the activity log
// when [System] Logging is 1, the work folder and its siblings (each logged),
// the named globals CGFKPATH, CDBKPATH and CDGMPATH, the Windows folders, the
// start drive and folder, the counter table (named global DBZAEHLER, with the
// counter "P_NR" seeded at 1000 when missing), the brushes and the edit font.
void INITGLOBALS();

// Releases what INITGLOBALS set up, in this order: the work-folder path, the
// INI object, the counter table (closed first), the language, the log (after
// its last lines "Ende..." and 50 asterisks), the language table, and every
// named global.
void DESTROYGLOBALS();
