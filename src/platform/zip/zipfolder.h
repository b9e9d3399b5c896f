#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kv {

// A fresh private folder (mode 0700, a new name) inside a Windows-form folder,
// into which an archive's entries are extracted. Whoever holds the object owns
// the folder: it goes, with everything in it, when the object goes.
class ZipFolder
{
public:
    // Creates the folder inside parentFolder (a Windows-form folder on a drive).
    explicit ZipFolder(const QString &parentFolder);

    // The folder was created.
    bool isValid() const { return !mPath.isEmpty(); }

    // The folder in Windows form, with its trailing backslash; empty when not created.
    const QString &path() const { return mPath; }

    // The host path of the folder; empty when not created.
    QString hostPath() const { return isValid() ? mDir->path() : QString(); }

    // The Windows-form path of a file in the folder.
    QString filePath(const QString &name) const { return mPath + name; }

private:
    std::unique_ptr<QTemporaryDir> mDir;
    QString mPath;
};

} // namespace kv
