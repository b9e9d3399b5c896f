#include "tables/windows/direxists.h"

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

bool DirExistsBatch::operator()(const QString &path)
{
    if (path.isEmpty())
        return false;
    const auto known = mAnswers.constFind(path);
    if (known != mAnswers.cend())
        return *known;
    const bool exists = enterableFolder(mFolders.tryResolve(path));
    mAnswers.insert(path, exists);
    return exists;
}
