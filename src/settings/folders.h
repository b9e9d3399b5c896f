#pragma once

#include <QString>

namespace frame {

// A sibling of the work folder: the last folder name "DBK" of the path, matched
// without case, replaced by name; the rest of the path keeps its spelling
// ("C:\ZONARA\DBK\" gives "C:\ZONARA\SYS\" for "SYS"; "C:\DBK\KOR\DBK\" gives
// "C:\DBK\KOR\SYS\"). A path without such a folder name comes back unchanged.
QString siblingFolder(const QString &workFolder, const QString &name);

} // namespace frame
