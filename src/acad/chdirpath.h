#pragma once

#include <QString>

// Makes a folder current, with or without a drive ("C:\PROJ\CAD", "D:Daten"
// relative to D:'s current folder, "\X", "Daten"); blanks around it are
// ignored. A drive letter makes that drive current first, whatever becomes of
// the folder. True when the folder became current.
bool CHDIRPATH(const QString &path);
