#pragma once

#include <QChar>
#include <QString>

namespace winpath {

// Remembers the current drive and its current folder, and makes both current
// again when the scope ends, whichever way a command leaves it.
class CurrentFolderScope
{
public:
    CurrentFolderScope();
    ~CurrentFolderScope();
    CurrentFolderScope(const CurrentFolderScope &) = delete;
    CurrentFolderScope &operator=(const CurrentFolderScope &) = delete;

private:
    QChar mDrive;
    QString mFolder;
};

} // namespace winpath
