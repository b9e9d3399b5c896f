#include "tables/windows/direxists.h"

#include "platform/winpath/winpath.h"

#include <QFileInfo>

bool DIREXISTS(const QString &path)
{
    if (path.isEmpty())
        return false;
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(path);
    if (!host)
        return false;
    const QFileInfo folder(*host);
    return folder.isDir() && folder.isExecutable();
}
