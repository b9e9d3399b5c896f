#include "xbase/folderlock.h"

#include "xbase/xbasetrace.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace xbase {

FolderLock::FolderLock(const QString &hostFolder)
{
    mFd = ::open(QFile::encodeName(hostFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int result = mFd < 0 ? -1 : 0;
    while (result == 0 && ::flock(mFd, LOCK_EX) != 0) {
        if (errno != EINTR)
            result = -1;
    }
    if (result != 0)
        qCWarning(lcXbase).noquote() << "folder" << hostFolder << "not locked for creating:" << std::strerror(errno);
}

FolderLock::~FolderLock()
{
    if (mFd >= 0)
        ::close(mFd); // releases the lock
}

} // namespace xbase
