#pragma once

#include <QString>

// The CAD system the registry marks as current, for the status bar and the
// exit question: its product name, ", Release " and its release number, read
// under HKEY_LOCAL_MACHINE "Software\Autodesk\AutoCAD" (CurVer names the
// release key, whose CurVer names the product key). Missing values are empty,
// so without an installation the text is ", Release ". Talks to no running system.
QString GETACADVERSION();
