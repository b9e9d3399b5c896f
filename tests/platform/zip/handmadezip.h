#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// Archives written byte by byte, as a careless or hostile program might:
// any entry name, stored (not compressed), with the checksum and the stated
// size given where they are to be wrong.
struct HandmadeEntry
{
    QByteArray name;
    QByteArray data;
    std::optional<quint32> crc{};         // none: the right one
    std::optional<quint32> statedSize{};  // none: the size of data
};

// The bytes of a ZIP archive holding the entries in order.
QByteArray handmadeZip(const QList<HandmadeEntry> &entries);
