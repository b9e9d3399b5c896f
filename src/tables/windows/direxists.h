#pragma once

#include <QString>

// Whether a Windows-form path names an existing folder that can be entered,
// through the drive map; a drive without mapping (a project made on another
// computer, "D:\Projekte\...") has none. The current folder stays as it is.
bool DIREXISTS(const QString &path);
