#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace winpath {

// The bytes free to the user on the file system that holds a Windows-form path
// (a file, which need not exist yet, or a folder with its trailing backslash):
// what a check for room asks in place of a drive letter's free space. None when
// it cannot be told (the folder does not exist, the drive has no mapping).
std::optional<qint64> freeSpace(const QString &path);

// Answers freeSpace() from a function of the path for the lifetime of the scope (tests).
class FreeSpaceScope
{
public:
    using Query = std::function<std::optional<qint64>(const QString &path)>;

    explicit FreeSpaceScope(Query query);
    ~FreeSpaceScope();
    FreeSpaceScope(const FreeSpaceScope &) = delete;
    FreeSpaceScope &operator=(const FreeSpaceScope &) = delete;

private:
    Query mPrevious;
};

} // namespace winpath
