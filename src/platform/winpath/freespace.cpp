#include "platform/winpath/freespace.h"

#include "platform/winpath/winpath.h"

#include <QStorageInfo>

#include <utility>

namespace winpath {

namespace {

FreeSpaceScope::Query &installedQuery()
{
    static FreeSpaceScope::Query query;
    return query;
}

std::optional<qint64> hostFreeSpace(const QString &path)
{
    const Environment &environment = Environment::instance();
    const std::optional<QString> folder = environment.tryResolve(folderOf(environment.absolute(path)));
    if (!folder)
        return std::nullopt;
    const QStorageInfo storage(*folder);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

} // namespace

std::optional<qint64> freeSpace(const QString &path)
{
    const FreeSpaceScope::Query &query = installedQuery();
    return query ? query(path) : hostFreeSpace(path);
}

FreeSpaceScope::FreeSpaceScope(Query query)
    : mPrevious(std::exchange(installedQuery(), std::move(query)))
{
}

FreeSpaceScope::~FreeSpaceScope()
{
    installedQuery() = std::move(mPrevious);
}

} // namespace winpath
