#pragma once

#include "platform/winpath/folderlistings.h"

#include <QHash>
#include <QString>

// Whether a Windows-form path names an existing folder that can be entered,
// through the drive map; a drive without mapping (a project made on another
// computer, "D:\Projekte\...") has none. The current folder stays as it is.
bool DIREXISTS(const QString &path);

// DIREXISTS for the many paths of one fill of a list: the folders on the way
// listed once (winpath::FolderListings), each path answered once.
class DirExistsBatch
{
public:
    bool operator()(const QString &path);

private:
    winpath::FolderListings mFolders;
    QHash<QString, bool> mAnswers;
};
