#pragma once

#include <QString>

namespace tables {

// Creates a Windows-form folder with drive ("C:\Projekte\Hafen\CAD\") one
// level at a time through the drive map, from the drive down; levels that
// exist are left alone. False when a level cannot be had: the drive has no
// mapping, a file of that name is in the way, or the folder cannot be created.
// Another workstation creating the same level meanwhile counts as success.
bool makeFolderPath(const QString &folder);

} // namespace tables
