#include "platform/winpath/filesize.h"

#include "platform/winpath/winpath.h"

#include <QFileInfo>

namespace winpath {

std::optional<qint64> fileSize(const QString &path)
{
    const std::optional<QString> host = Environment::instance().tryResolve(path);
    if (!host)
        return std::nullopt;
    const QFileInfo info(*host);
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}

} // namespace winpath
