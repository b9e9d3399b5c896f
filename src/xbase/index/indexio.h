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

// How a change counter is stored in a header.
struct CounterField
{
    qint64 offset;
    int width;      // 2 or 4 bytes
    bool bigEndian;
};

// Reads the change counter; none when the file is shorter or unreadable.
std::optional<quint32> readCounter(const QString &hostPath, const CounterField &field);

// Overwrites the change counter in an existing file.
bool writeCounter(const QString &hostPath, const CounterField &field, quint32 value);

// Text up to the first zero byte of a bounded area, decoded as Windows-1252.
QString zeroTerminated(const char *data, int maxLength);

} // namespace xbase::indexio
