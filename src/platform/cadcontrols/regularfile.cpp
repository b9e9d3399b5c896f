#include "platform/cadcontrols/regularfile.h"

#include "platform/winpath/winpath.h"

#include <QFile>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cadcontrols {

OpenOutcome openRegularFile(const QString &windowsPath, QFile &file)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(windowsPath);
    if (!host)
        return OpenOutcome::CannotOpen;
    const int fd = ::open(QFile::encodeName(*host).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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

} // namespace cadcontrols
