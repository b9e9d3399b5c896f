#include "platform/registry/regfile.h"

#include "platform/error/errorhandler.h"
#include "platform/error/systemerror.h"
#include "platform/registry/filelock.h"
#include "platform/registry/regtext.h"
#include "platform/winpath/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcRegFile, "kv.registry")

namespace kv {

namespace {

const QString kSubSystem = QStringLiteral("Registry");
constexpr qint64 kLockTimeoutMs = 5000;
// Far more than the program's settings take; a larger file is refused before
// it is read, and never written.
constexpr qint64 kMaxFileBytes = qint64(16) << 20;

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

Error unreadable(const QString &path, const QString &reason)
{
    return Error(kSubSystem, GenCode::Open,
                 QStringLiteral("Die Registrierungsdatei %1 kann nicht gelesen werden: %2").arg(path, reason), path);
}

Error notRegular(const QString &path)
{
    return regFileDamage(path, 0, QStringLiteral("sie ist keine gewöhnliche Datei"));
}

Error tooLarge(const QString &path)
{
    return regFileDamage(path, 0, QStringLiteral("sie ist größer als %1 MB").arg(kMaxFileBytes >> 20));
}

// A file of the user that others may read is narrowed to its owner, as the
// program writes it: it holds the catalogue password's digest. Through the
// open descriptor, so that a name replaced meanwhile changes no other file.
// True when the mode changed.
bool narrowToOwner(int fd, const struct ::stat &status, const QString &path)
{
    const mode_t ownerOnly = S_IRUSR | S_IWUSR;
    if (status.st_uid != ::geteuid() || (status.st_mode & 07777 & ~ownerOnly) == 0)
        return false;
    if (::fchmod(fd, status.st_mode & ownerOnly) != 0) {
        qCWarning(lcRegFile) << "cannot narrow the mode of" << path << kv::systemErrorText(errno);
        return false;
    }
    return true;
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
    mHeld.reset();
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

    // Opened without waiting, as a FIFO would block the start for ever, and
    // read through one descriptor so that the stamp belongs to the bytes read.
    auto file = std::make_unique<QFile>();
    switch (winpath::openRegularHostFile(mPath, *file)) {
    case winpath::OpenOutcome::Opened:
        break;
    case winpath::OpenOutcome::NotAFile:
        forget();
        mStamp = stampOf(st);
        damage(notRegular(mPath));
    case winpath::OpenOutcome::CannotOpen:
        fail(unreadable(mPath, kv::systemErrorText(errno)));
    }
    if (::fstat(file->handle(), &st) != 0
        || (narrowToOwner(file->handle(), st, mPath) && ::fstat(file->handle(), &st) != 0))
        fail(unreadable(mPath, kv::systemErrorText(errno)));
    QByteArray bytes;
    const winpath::ReadOutcome read = winpath::readOpenedFile(*file, kMaxFileBytes, bytes);
    if (read != winpath::ReadOutcome::Read && read != winpath::ReadOutcome::TooLarge)
        fail(unreadable(mPath, file->errorString()));

    forget();
    mHeld = std::move(file);
    mStamp = stampOf(st);
    if (read == winpath::ReadOutcome::TooLarge)
        damage(tooLarge(mPath));
    try {
        mTop = parseRegText(bytes, mRoots, mPath);
        mDamage.reset();
        mReported.reset();
    } catch (const Error &error) {
        damage(error);
    }
}

void RegFile::damage(const Error &error)
{
    mTop = std::make_unique<RegKey>();
    mDamage = error;
    fail(error);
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

    const QByteArray bytes = formatRegText(*mTop);
    if (bytes.size() > kMaxFileBytes) {
        qCWarning(lcRegFile) << "not saved, it would be larger than can be read again:" << mPath;
        forget(); // the tree in memory differs from the disk now
        return Outcome::Failed;
    }
    QSaveFile file(mPath);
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
    auto saved = std::make_unique<QFile>();
    struct stat st {};
    if (winpath::openRegularHostFile(mPath, *saved) == winpath::OpenOutcome::Opened
        && ::fstat(saved->handle(), &st) == 0) {
        mHeld = std::move(saved);
        mStamp = stampOf(st);
    }
    return Outcome::Saved;
}

} // namespace kv
