#include "tables/server/filetools.h"

#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace tables {

namespace {

std::optional<QString> hostPath(const QString &path)
{
    try {
        return winpath::resolve(path);
    } catch (const kv::Error &) {
        return std::nullopt;
    }
}

bool isRegularHostFile(const QString &host)
{
    const QFileInfo info(host);
    return info.isFile() && !info.isSymLink();
}

} // namespace

bool isRegularFile(const QString &path)
{
    const std::optional<QString> host = hostPath(path);
    return host && isRegularHostFile(*host);
}

bool eraseFile(const QString &path)
{
    const std::optional<QString> host = hostPath(path);
    return host && isRegularHostFile(*host) && QFile::remove(*host);
}

bool liesInside(const QString &path, const QString &folder)
{
    const std::optional<QString> host = hostPath(path);
    const std::optional<QString> base = hostPath(folder);
    if (!host || !base)
        return false;
    const QString realBase = QFileInfo(*base).canonicalFilePath();
    const QString realFolder = QFileInfo(*host).absoluteDir().canonicalPath();
    if (realBase.isEmpty() || realFolder.isEmpty())
        return false;
    return realFolder == realBase || realFolder.startsWith(realBase + u'/');
}

bool copyFile(const QString &from, const QString &to)
{
    const std::optional<QString> source = hostPath(from);
    const std::optional<QString> target = hostPath(to);
    return source && target && copyHostFile(*source, *target);
}

bool copyHostFile(const QString &from, const QString &to)
{
    if (!isRegularHostFile(from))
        return false;
    QFile in(from);
    QSaveFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

bool moveFile(const QString &from, const QString &to, MoveMode mode)
{
    const std::optional<QString> source = hostPath(from);
    const std::optional<QString> target = hostPath(to);
    if (!source || !target || !isRegularHostFile(*source))
        return false;
    if (mode == MoveMode::KeepTarget) {
        // QFile::rename refuses an existing target.
        return QFile::rename(*source, *target);
    }
    // rename(2) replaces the target in one step.
    return std::rename(QFile::encodeName(*source).constData(), QFile::encodeName(*target).constData()) == 0;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    const std::optional<QString> host = hostPath(path);
    if (!host)
        return false;
    QSaveFile out(*host);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace tables
