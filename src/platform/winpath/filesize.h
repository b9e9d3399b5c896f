#pragma once

#include <QString>

#include <optional>

namespace winpath {

// The size of the file a Windows-form path names, found as the environment
// finds it (without regard to case); none when no file is there.
std::optional<qint64> fileSize(const QString &path);

} // namespace winpath
