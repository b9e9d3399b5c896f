#include "xbase/index/newfile.h"

#include "platform/error/systemerror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace xbase {

namespace {

QString systemReason()
{
    return kv::systemErrorText(errno);
}

// A new, empty file beside the target with the permissions a new file gets
// (the umask applies); its path, or empty when none could be made.
QString makeTemporary(const QFileInfo &target, QString *reason)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = target.path() + QStringLiteral("/.") + target.fileName() + u'.'
                             + QString::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            break;
    }
    if (reason)
        *reason = systemReason();
    return {};
}

} // namespace

NewFile writeNewFile(const QString &hostPath, const std::function<bool(const QString &path, QString *reason)> &write,
                     QString *reason)
{
    const QString temporary = makeTemporary(QFileInfo(hostPath), reason);
    if (temporary.isEmpty())
        return NewFile::Failed;
    NewFile result = NewFile::Failed;
    if (write(temporary, reason)) {
        if (::link(QFile::encodeName(temporary).constData(), QFile::encodeName(hostPath).constData()) == 0)
            result = NewFile::Created;
        else if (errno == EEXIST)
            result = NewFile::Exists;
        else if (reason)
            *reason = errno == EPERM || errno == EOPNOTSUPP
                ? QStringLiteral("Das Dateisystem dieses Ordners kennt keine festen Verknüpfungen (Hardlinks), "
                                 "mit denen das Programm neue Dateien anlegt")
                : systemReason();
    }
    QFile::remove(temporary);
    return result;
}

} // namespace xbase
