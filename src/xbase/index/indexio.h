#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace xbase::indexio {

// Largest index file we read; anything bigger is taken for damaged.
inline constexpr qint64 kMaxFileSize = qint64(1) << 30;

// Reads a whole index file. Missing gives no value and missing = true; a file
// that cannot be read or is too big gives no value and a reason.
std::optional<QByteArray> readFile(const QString &hostPath, bool *missing, QString *reason);

// Writes a file atomically (temporary file, then rename). False with a reason.
bool writeFile(const QString &hostPath, const QByteArray &bytes, QString *reason);

// Reads `size` bytes at an offset; none when the file is shorter or unreadable.
std::optional<QByteArray> readAt(const QString &hostPath, qint64 offset, int size);

// Overwrites bytes at an offset of an existing file.
bool writeAt(const QString &hostPath, qint64 offset, const QByteArray &bytes);

// Text up to the first zero byte of a bounded area, decoded as Windows-1252.
QString zeroTerminated(const char *data, int maxLength);

} // namespace xbase::indexio
