#pragma once

#include "acad/acadconnection.h"

#include <QStringList>

namespace acad {

// Where a preference property (SUPPORTPATH, ACTIVEPROFILE, PRINTERSTYLESHEETPATH)
// lives below the application object in a release's object model: the member
// names from the application down ({"Preferences", "Files", "SupportPath"}).
// Empty when the release has no such property, or for another symbol.
QStringList preferencePath(const QString &property, Release release);

// The object that holds the last member of a path, walked from the application.
kv::AutomationRef holderOf(const kv::AutomationRef &application, const QStringList &path);

} // namespace acad
