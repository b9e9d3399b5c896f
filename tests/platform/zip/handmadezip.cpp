#include "handmadezip.h"

#include <QtEndian>

#include <array>

namespace {

quint32 crc32Of(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The fields that local and central headers share, from "version needed" on,
// for an entry of that name.
void putCommon(QByteArray &out, const HandmadeEntry &entry, const QByteArray &name)
{
    put16(out, 20);     // version needed
    put16(out, 0);      // flags
    put16(out, entry.deflated ? 8 : 0); // deflated or stored
    put16(out, 0);      // time
    put16(out, 0x5821); // date: 1.1.2024
    put32(out, entry.crc.value_or(crc32Of(entry.data)));
    put32(out, quint32(entry.data.size()));
    put32(out, entry.statedSize.value_or(quint32(entry.data.size())));
    put16(out, quint16(name.size()));
    put16(out, 0); // extra field
}

} // namespace

QByteArray handmadeZip(const QList<HandmadeEntry> &entries)
{
    QByteArray out;
    QList<quint32> offsets;
    for (const HandmadeEntry &entry : entries) {
        offsets.append(quint32(out.size()));
        const QByteArray localName = entry.localName.value_or(entry.name);
        put32(out, 0x04034b50);
        putCommon(out, entry, localName);
        out += localName + entry.data;
    }
    const quint32 directory = quint32(out.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        put32(out, 0x02014b50);
        put16(out, 20); // made by
        putCommon(out, entries[i], entries[i].name);
        put16(out, 0); // comment
        put16(out, 0); // disk
        put16(out, 0); // internal attributes
        put32(out, 0); // external attributes
        put32(out, offsets[i]);
        out += entries[i].name;
    }
    const quint32 directorySize = quint32(out.size()) - directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, directorySize);
    put32(out, directory);
    put16(out, 0);
    return out;
}
