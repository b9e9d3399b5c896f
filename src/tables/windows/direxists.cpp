#include "tables/windows/direxists.h"

#include "platform/winpath/folderlistings.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>

namespace {

bool enterableFolder(const std::optional<QString> &host)
{
    if (!host)
        return false;
    const QFileInfo folder(*host);
    return folder.isDir() && folder.isExecutable();
}

} // namespace

bool DIREXISTS(const QString &path)
{
    return !path.isEmpty() && enterableFolder(winpath::Environment::instance().tryResolve(path));
}

bool DIREXISTS(const QString &path, winpath::FolderListings &folders)
{
    return !path.isEmpty() && enterableFolder(folders.tryResolve(path));
}
