#pragma once

#include <QString>

namespace projects {

// A project folder moved under another base folder: the chosen folder takes
// the place of everything before the backslash that ends the value's first
// folder (the first "\" behind the first four characters), so that
// C:\PROJEKTE\NORD\ZEICHNUNGEN\ under E:\ARCHIV becomes
// E:\ARCHIV\NORD\ZEICHNUNGEN\. A value without such a backslash stays. A
// chosen folder ending in "\" (a drive root, as the folder dialog gives it)
// loses it first, so that no "\\" arises.
QString rebasedFolder(const QString &value, const QString &base);

} // namespace projects
