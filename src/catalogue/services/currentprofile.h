#pragma once

#include <QString>

namespace catalogue {

// The profile that always exists and stands in for a missing or unknown one.
inline const QString kStandardProfile = QStringLiteral("Standard");

// The name of the current object profile as its store holds it, trailing
// blanks removed: the INI key "Profil" of section "System" when the INI value
// "ACADVersion" of that section is "15", otherwise the registry value
// "CurrentProfile" of the product key under HKEY_CURRENT_USER. Empty when the
// store holds none; whether a profile of that name exists is the caller's question.
QString storedCurrentProfile();

// Makes a profile the current one in both stores, whatever "ACADVersion"
// says: its name, trailing blanks removed, goes to the INI key and to the
// registry value. False, with a trace of which, when a store could not be written.
bool storeCurrentProfile(const QString &name);

} // namespace catalogue
