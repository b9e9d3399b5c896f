#include "tables/windows/makefolderpath.h"

#include "platform/winpath/winpath.h"

#include <QDir>
#include <QStringList>

namespace tables {

namespace {

bool makeLevel(const QString &level)
{
    const winpath::Environment &drives = winpath::Environment::instance();
    if (drives.isDir(level))
        return true;
    if (drives.exists(level))
        return false;
    const std::optional<QString> host = drives.tryResolve(level);
    return host && (QDir().mkdir(*host) || drives.isDir(level));
}

} // namespace

bool makeFolderPath(const QString &folder)
{
    const QStringList parts = folder.split(u'\\', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return true;
    QString level = parts.first();
    if (!winpath::Environment::instance().isDir(level + u'\\'))
        return false; // no such drive
    for (qsizetype i = 1; i < parts.size(); ++i) {
        level += u'\\' + parts.at(i);
        if (!makeLevel(level))
            return false;
    }
    return true;
}

} // namespace tables
