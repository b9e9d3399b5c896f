#pragma once

#include <QString>

// The version of the CAD system's Map, as the drawing side's LISP function
// map_version reports it into the system variable USERS1; "?" when it cannot
// be had within 60 seconds (the retry rule, without a message). USERS1 is the
// mailbox between the LISP side and the program: its earlier value, read once
// before the first attempt, is sent back once map_version may have run, also
// when the attempts failed.
QString GETMAPVERSION();
