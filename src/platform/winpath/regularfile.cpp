#include "platform/winpath/regularfile.h"

#include "platform/winpath/winpath.h"

#include <QFile>

#include <algorithm>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace winpath {

namespace {

constexpr qint64 kChunk = 1 << 16;

} // namespace

OpenOutcome openRegularFile(const QString &windowsPath, QFile &file)
{
    const std::optional<QString> host = Environment::instance().tryResolve(windowsPath);
    return host ? openRegularHostFile(*host, file) : OpenOutcome::CannotOpen;
}

OpenOutcome openRegularHostFile(const QString &hostPath, QFile &file)
{
    const int fd = ::open(QFile::encodeName(hostPath).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return OpenOutcome::CannotOpen;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return OpenOutcome::NotAFile;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OpenOutcome::CannotOpen;
    }
    return OpenOutcome::Opened;
}

ReadOutcome readRegularFile(const QString &windowsPath, qint64 maxBytes, QByteArray &content)
{
    content.clear();
    QFile file;
    switch (openRegularFile(windowsPath, file)) {
    case OpenOutcome::Opened:
        break;
    case OpenOutcome::NotAFile:
        return ReadOutcome::NotAFile;
    case OpenOutcome::CannotOpen:
        return ReadOutcome::CannotOpen;
    }
    return readOpenedFile(file, maxBytes, content);
}

ReadOutcome readOpenedFile(QFile &file, qint64 maxBytes, QByteArray &content)
{
    content.clear();
    if (file.size() > maxBytes)
        return ReadOutcome::TooLarge;
    // Read to its end, which may lie further than the size taken: one byte
    // more than allowed tells a file that grew too far meanwhile.
    QByteArray read;
    read.reserve(qsizetype(file.size()));
    while (read.size() <= maxBytes) {
        const QByteArray chunk = file.read(std::min<qint64>(kChunk, maxBytes + 1 - read.size()));
        if (file.error() != QFileDevice::NoError)
            return ReadOutcome::CannotRead;
        if (chunk.isEmpty())
            break;
        read += chunk;
    }
    if (read.size() > maxBytes)
        return ReadOutcome::TooLarge;
    content = std::move(read);
    return ReadOutcome::Read;
}

} // namespace winpath
