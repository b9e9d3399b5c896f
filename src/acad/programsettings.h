#pragma once

#include <QString>

namespace acad {

// An entry of the program's INI file "Zonara.INI" in the work folder (the
// current folder while the work folder is not known); empty when missing.
QString programIniString(const QString &section, const QString &key);

// An option of the program (the product key's subkey Extras under
// HKEY_CURRENT_USER) as text; empty when missing.
QString extrasString(const QString &name);

} // namespace acad
