#include "platform/registry/regfile.h"

#include "platform/error/errorhandler.h"
#include "platform/error/systemerror.h"
#include "platform/registry/filelock.h"
#include "platform/registry/regtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcRegFile, "kv.registry")

namespace kv {

namespace {

const QString kSubSystem = QStringLiteral("Registry");
constexpr qint64 kLockTimeoutMs = 5000;

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

Error unreadable(const QString &path, const QString &reason)
{
    return Error(kSubSystem, GenCode::Open,
                 QStringLiteral("Die Registrierungsdatei %1 kann nicht gelesen werden: %2").arg(path, reason), path);
}

} // namespace

RegFile::RegFile(QString hostPath, QStringList roots)
    : mPath(std::move(hostPath))
    , mRoots(std::move(roots))
    , mTop(std::make_unique<RegKey>())
{
}

RegFile::~RegFile()
{
    forget();
}

RegFile::Stamp RegFile::stampOf(const struct ::stat &status)
{
    return Stamp{true, quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
                 nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

void RegFile::forget()
{
    if (mHeldFd >= 0)
        ::close(mHeldFd);
    mHeldFd = -1;
    mStamp.reset();
}

const RegKey &RegFile::current()
{
    refresh();
    return *mTop;
}

void RegFile::refresh()
{
    const QByteArray hostName = QFile::encodeName(mPath);
    struct stat st {};
    if (::stat(hostName.constData(), &st) != 0) {
        if (errno != ENOENT)
            fail(unreadable(mPath, kv::systemErrorText(errno)));
        if (!mStamp || mStamp->exists) {
            forget();
            mTop = std::make_unique<RegKey>();
            mDamage.reset();
            mStamp = Stamp{};
        }
        mReported.reset();
        return;
    }

    if (mStamp && *mStamp == stampOf(st)) {
        if (mDamage)
            fail(*mDamage);
        return;
    }

    // Read through one descriptor so that the stamp belongs to the bytes read.
    const int fd = ::open(hostName.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail(unreadable(mPath, kv::systemErrorText(errno)));
    QFile file;
    if (::fstat(fd, &st) != 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        const QString reason = kv::systemErrorText(errno);
        ::close(fd);
        fail(unreadable(mPath, reason));
    }
    const QByteArray bytes = file.readAll();
    const bool readOk = file.error() == QFileDevice::NoError;
    file.close();
    if (!readOk) {
        ::close(fd);
        fail(unreadable(mPath, file.errorString()));
    }

    forget();
    mHeldFd = fd;
    mStamp = stampOf(st);
    try {
        mTop = parseRegText(bytes, mRoots, mPath);
        mDamage.reset();
        mReported.reset();
    } catch (const Error &error) {
        mTop = std::make_unique<RegKey>();
        mDamage = error;
        fail(error);
    }
}

void RegFile::fail(const Error &error)
{
    // The same trouble reaches the error handler once, not at every value read.
    if (mReported && mReported->description() == error.description())
        throw error;
    mReported = error;
    raise(error);
}

RegFile::Outcome RegFile::modify(const std::function<bool(RegKey &top)> &change)
{
    const QString folder = QFileInfo(mPath).path();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcRegFile) << "folder cannot be created:" << folder;
        return Outcome::Failed;
    }
    FileLock lock(mPath + QStringLiteral(".lock"));
    if (!lock.lock(kLockTimeoutMs)) {
        qCWarning(lcRegFile) << "lock refused:" << mPath;
        return Outcome::Failed;
    }

    refresh();
    if (!change(*mTop))
        return Outcome::Unchanged;

    QSaveFile file(mPath);
    const QByteArray bytes = formatRegText(*mTop);
    // Readable by its owner only, whatever the file it replaces allowed: it
    // holds the catalogue password's digest and other settings of the user.
    if (!file.open(QIODevice::WriteOnly) || ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0
        || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcRegFile) << "cannot save" << mPath << file.errorString();
        forget(); // the tree in memory differs from the disk now
        return Outcome::Failed;
    }

    // Still under the lock: the file on disk is the tree in memory.
    forget();
    const int fd = ::open(QFile::encodeName(mPath).constData(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0) {
        mHeldFd = fd;
        mStamp = stampOf(st);
    } else if (fd >= 0) {
        ::close(fd);
    }
    return Outcome::Saved;
}

} // namespace kv
