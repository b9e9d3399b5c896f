#pragma once

#include <QString>

namespace xbase {

// Serialises the creation of files in one folder between processes and
// handles: an exclusive flock on the folder itself for the object's lifetime
// (record locks need a writable descriptor, which a folder cannot have).
// Creation takes a few writes, so waiting for it cannot hang. A folder that
// cannot be locked is traced and creation goes on unserialised.
class FolderLock
{
public:
    explicit FolderLock(const QString &hostFolder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int mFd = -1;
};

} // namespace xbase
