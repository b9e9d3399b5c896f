#pragma once

#include <QByteArray>
#include <QString>

// File operations on Windows-form paths for the table checks and the
// reorganisation. Each answers whether it succeeded and never throws: a path
// on a drive without mapping simply fails.

namespace tables {

// A regular file (not a folder, not a link) exists at the path.
bool isRegularFile(const QString &path);

// Erases a regular file; false when there is none or it cannot be erased.
bool eraseFile(const QString &path);

// Whether the path, with every folder link along it followed, lies inside the
// real path of the folder (a link may lead anywhere on the host).
bool liesInside(const QString &path, const QString &folder);

// Copies a file, replacing the target; the target is complete or untouched.
bool copyFile(const QString &from, const QString &to);

// The same on host paths (a file dropped from anywhere on the host).
bool copyHostFile(const QString &from, const QString &to);

// Whether a move may replace an existing target.
enum class MoveMode { KeepTarget, ReplaceTarget };

// Renames a file; with KeepTarget an existing target makes it fail.
bool moveFile(const QString &from, const QString &to, MoveMode mode = MoveMode::KeepTarget);

// Writes bytes as the whole new content of a file; complete or untouched.
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace tables
