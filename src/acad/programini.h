#pragma once

#include <QString>

namespace acad {

// An entry of the program's INI file "Zonara.INI" in the work folder (the
// current folder while the work folder is not known); empty when missing.
QString programIniString(const QString &section, const QString &key);

} // namespace acad
