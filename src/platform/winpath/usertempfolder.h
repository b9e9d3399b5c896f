#pragma once

#include <QString>

namespace winpath {

// The user's own temporary folder in Windows form, with its trailing
// backslash: "C:\users\<login>\Temp\" on the prefix's drive, as Wine keeps
// it, made (readable by its owner only) when missing. An archive from
// elsewhere is extracted there, never in the work folder that several
// workstations share, and so is a print table. Empty when it cannot be made.
QString userTempFolder();

} // namespace winpath
