#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// Archives written byte by byte, as a careless or hostile program might:
// any entry name, stored (not compressed) or already deflated, with the
// checksum and the stated size given where they are to be wrong, and the
// entry's own header naming it otherwise than the directory where asked.
struct HandmadeEntry
{
    QByteArray name;
    QByteArray data;                      // as it lies in the archive
    std::optional<quint32> crc{};         // none: the right one of stored data
    std::optional<quint32> statedSize{};  // none: the size of stored data
    bool deflated = false;                // data is a raw deflate stream: give crc and statedSize
    std::optional<QByteArray> localName{}; // none: the entry's own header gives name too
};

// The bytes of a ZIP archive holding the entries in order.
QByteArray handmadeZip(const QList<HandmadeEntry> &entries);
