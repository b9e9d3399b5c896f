#pragma once

#include <QString>

namespace winpath {
class FolderListings;
}

// Whether a Windows-form path names an existing folder that can be entered,
// through the drive map; a drive without mapping (a project made on another
// computer, "D:\Projekte\...") has none. The current folder stays as it is.
bool DIREXISTS(const QString &path);

// The same for one of many paths asked at once (a fill of a list): the
// folders on the way are looked up in the batch's listings.
bool DIREXISTS(const QString &path, winpath::FolderListings &folders);
