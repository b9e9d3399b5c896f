#pragma once

#include "platform/error/error.h"
#include "platform/registry/regkey.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QFile;
struct stat;

namespace kv {

// One .reg file as a tree in memory. Before each use the file is checked on disk
// and read again when another handle or process has replaced it; a change is
// made under an exclusive lock on the newest tree and saved atomically, so two
// writers never lose each other's values; the saved file is readable by its
// owner only (0600), and a file of the user that others may read is narrowed
// to that when it is read. A damaged or unreadable file fails
// every use and is never overwritten; the error handler sees each such failure
// once (kv::raise), later uses throw it quietly until the file changes. A name
// that leads to no regular file (a FIFO, a device) or to a file of more than
// 16 MB counts as damaged; it is not waited on, nor read.
class RegFile
{
public:
    // What a change did.
    enum class Outcome { Unchanged, Saved, Failed };

    // A file at a host path holding the given roots ("HKEY_CURRENT_USER").
    RegFile(QString hostPath, QStringList roots);
    ~RegFile();
    RegFile(const RegFile &) = delete;
    RegFile &operator=(const RegFile &) = delete;

    // The tree as the file holds it now (the roots are children of the top key).
    // Raises kv::Error when the file is damaged or cannot be read.
    const RegKey &current();

    // Runs change on the newest tree under the lock and saves the result when it
    // returns true. Failed when the lock or the save is refused; raises kv::Error
    // when the file is damaged.
    Outcome modify(const std::function<bool(RegKey &top)> &change);

    // The host path of the file.
    const QString &path() const { return mPath; }

private:
    // What identifies one version of the file on disk.
    struct Stamp
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 mtimeNs = 0;
        qint64 ctimeNs = 0;
        bool operator==(const Stamp &) const = default;
    };

    static Stamp stampOf(const struct ::stat &status);
    void refresh();
    [[noreturn]] void damage(const Error &error);
    [[noreturn]] void fail(const Error &error);
    void forget();

    QString mPath;
    QStringList mRoots;
    std::unique_ptr<RegKey> mTop;
    std::optional<Stamp> mStamp;   // the version mTop was read from; none: read again
    std::optional<Error> mDamage;  // why the version on disk cannot be used
    std::optional<Error> mReported; // the failure the error handler has seen
    std::unique_ptr<QFile> mHeld;  // keeps the inode of that version from being reused
};

} // namespace kv
