/*
 * Reads and writes the 32-byte fixed header and the 32-byte field descriptors of dBASE-family
 * tables. read checks the version byte, header length and file size and collects descriptors up to
 * the 0x0D terminator. It also picks up a Visual FoxPro container backlink and lays out field
 * offsets, retrying with Clipper's wide character widths when the offsets miss the record length.
 * forNewTable and toBytes build the header of a new table, dateAndCount and dateFromBytes convert
 * the stamp bytes, and memoFormat derives the memo kind from the version byte.
 */
#include "xbase/dbfheader.h"

#include "xbase/hostfile.h"
#include "xbase/xbaseerror.h"

#include "platform/text/codepage.h"

#include <QtEndian>

namespace xbase {

namespace {

constexpr int kFixedSize = 32;
constexpr int kDescriptorSize = 32;
constexpr char kTerminator = 0x0D;
constexpr int kBacklinkSize = 263;

bool isKnownVersion(quint8 version)
{
    switch (version) {
    case 0x03: // dBASE III, FoxPro without memo
    case 0x83: // dBASE III with DBT
    case 0x8B: // dBASE IV with DBT
    case 0x7B: // dBASE IV with DBT (other writers)
    case 0xCB: // dBASE IV SQL table with DBT
    case 0xF5: // FoxPro 2 with FPT
    case 0xFB: // FoxBASE with FPT
    case 0x30: // Visual FoxPro
    case 0x31: // Visual FoxPro with autoincrement
    case 0x32: // Visual FoxPro with varchar/varbinary
        return true;
    default:
        return false;
    }
}

[[noreturn]] void damaged(const QString &file, const QString &why)
{
    raiseError(kv::GenCode::Data, QStringLiteral("Die Tabelle %1 ist beschädigt: %2").arg(file, why), file);
}

FieldDef parseDescriptor(const char *d)
{
    int nameLength = 0;
    // The name takes at most 11 bytes and is cut at the first zero byte, then decoded and trimmed.
    while (nameLength < 11 && d[nameLength] != 0)
        ++nameLength;
    FieldDef field;
    field.name = kv::decode(QByteArrayView(d, nameLength)).trimmed();
    field.type = d[11];
    // Width, decimals and flags are read as unsigned bytes, so widths up to 255 come out positive.
    field.length = static_cast<unsigned char>(d[16]);
    field.decimals = static_cast<unsigned char>(d[17]);
    field.flags = static_cast<unsigned char>(d[18]);
    return field;
}

int layoutFields(QList<FieldDef> &fields)
{
    // Offset 1 leaves room for the deletion flag; e.g. widths 10 and 8 give offsets 1 and 11 and a
    // returned record length of 19.
    int offset = 1;
    for (FieldDef &field : fields) {
        field.offset = offset;
        offset += field.length;
    }
    return offset;
}

} // namespace

DbfHeader DbfHeader::read(const HostFile &file)
{
    const QString &name = file.windowsName();
    const qint64 fileSize = file.size();
    if (fileSize < kFixedSize)
        damaged(name, QStringLiteral("Die Datei ist kürzer als ein Tabellenkopf."));

    char fixed[kFixedSize];
    file.read(0, fixed, kFixedSize);
    const auto *u = reinterpret_cast<const uchar *>(fixed);

    DbfHeader header;
    header.version = u[0];
    if (!isKnownVersion(header.version))
        damaged(name, QStringLiteral("Das Tabellenformat 0x%1 ist unbekannt.").arg(header.version, 2, 16, QChar(u'0')));
    header.lastUpdate = dateFromBytes(u[1], u[2], u[3]);
    // Record count in bytes 4 to 7, header length in 8 and 9, record length in 10 and 11, all
    // little endian.
    header.recordCount = qFromLittleEndian<quint32>(u + 4);
    header.headerLength = qFromLittleEndian<quint16>(u + 8);
    header.recordLength = qFromLittleEndian<quint16>(u + 10);
    header.tableFlags = u[28];
    header.languageDriver = u[29];

    // At least one descriptor plus the terminator: 32 + 32 + 1 = 65 bytes.
    if (header.headerLength < kFixedSize + kDescriptorSize + 1)
        damaged(name, QStringLiteral("Die Kopflänge %1 ist zu klein.").arg(header.headerLength));
    if (header.headerLength > fileSize)
        damaged(name, QStringLiteral("Die Kopflänge %1 reicht über das Dateiende (%2 Bytes).").arg(header.headerLength).arg(fileSize));

    QByteArray bytes(header.headerLength, Qt::Uninitialized);
    if (file.read(0, bytes.data(), bytes.size()) != bytes.size())
        damaged(name, QStringLiteral("Der Tabellenkopf ist unvollständig."));

    // The descriptors end at 0x0D, or at the last byte of the header whatever
    // it holds (some writers leave a line feed there).
    const int last = header.headerLength - 1;
    // Stops at the terminator or at the last header byte; a descriptor that would reach past the
    // last byte means the terminator is missing.
    for (int pos = kFixedSize; pos < last && bytes[pos] != kTerminator; pos += kDescriptorSize) {
        if (pos + kDescriptorSize > last)
            damaged(name, QStringLiteral("Den Feldbeschreibungen fehlt der Abschluss 0x0D."));
        const FieldDef field = parseDescriptor(bytes.constData() + pos);
        // The type byte must be printable ASCII other than a space.
        if (field.name.isEmpty() || field.type <= ' ' || field.type > '~')
            damaged(name, QStringLiteral("Die Beschreibung des Feldes %1 ist ungültig.").arg(header.fields.size() + 1));
        header.fields.append(field);
    }
    if (header.fields.isEmpty())
        damaged(name, QStringLiteral("Die Tabelle hat keine Felder."));
    // Visual FoxPro keeps 263 bytes after the descriptors for the database
    // container a table belongs to; empty when it belongs to none.
    const int backlink = kFixedSize + kDescriptorSize * int(header.fields.size()) + 1;
    // Only versions with high nibble 3 have a backlink, and only when the header holds all of it;
    // e.g. with three fields it starts at 32 + 96 + 1 = 129.
    if ((header.version & 0xF0) == 0x30 && backlink + kBacklinkSize <= bytes.size()) {
        QByteArrayView link(bytes.constData() + backlink, kBacklinkSize);
        if (const qsizetype end = link.indexOf('\0'); end >= 0)
            link = link.first(end);
        header.container = kv::decode(link).trimmed();
    }

    // When the widths miss the stored record length, a C field with width 44 and decimals 1 is
    // read as 44 + 256 = 300 wide; the wide reading is kept only if it then matches.
    if (layoutFields(header.fields) != header.recordLength) {
        // Clipper stores the high byte of a long character width in the decimals.
        QList<FieldDef> wide = header.fields;
        for (FieldDef &field : wide) {
            if (field.type == 'C' && field.decimals > 0) {
                field.length += 256 * field.decimals;
                field.decimals = 0;
            }
        }
        if (layoutFields(wide) == header.recordLength)
            header.fields = wide;
    }
    return header;
}

int DbfHeader::fieldsLength() const
{
    // One byte, the deletion flag, when there are no fields; otherwise the end of the last field,
    // equal to the record length once offsets are laid out.
    return fields.isEmpty() ? 1 : fields.last().offset + fields.last().length;
}

DbfHeader DbfHeader::forNewTable(const QList<FieldDef> &fields, MemoFormat memo, quint8 languageDriver, QDate today)
{
    DbfHeader header;
    switch (memo) {
    case MemoFormat::None: header.version = 0x03; break;
    case MemoFormat::Fpt: header.version = 0xF5; break;
    case MemoFormat::DbtIII: header.version = 0x83; break;
    case MemoFormat::DbtIV: header.version = 0x8B; break;
    }
    header.lastUpdate = today;
    header.fields = fields;
    header.recordLength = layoutFields(header.fields);
    // The fixed part, one descriptor per field and the terminator; e.g. 3 fields give 32 + 96 + 1
    // = 129.
    header.headerLength = kFixedSize + kDescriptorSize * int(fields.size()) + 1;
    header.languageDriver = languageDriver;
    return header;
}

QByteArray DbfHeader::toBytes() const
{
    // Starts zeroed, so reserved bytes and the unused tail of each name stay zero.
    QByteArray bytes(headerLength, '\0');
    auto *u = reinterpret_cast<uchar *>(bytes.data());
    u[0] = version;
    const QByteArray stamp = dateAndCount(lastUpdate, recordCount);
    std::copy(stamp.begin(), stamp.end(), bytes.begin() + 1);
    qToLittleEndian<quint16>(quint16(headerLength), u + 8);
    qToLittleEndian<quint16>(quint16(recordLength), u + 10);
    u[28] = tableFlags;
    u[29] = languageDriver;
    int pos = kFixedSize;
    for (const FieldDef &field : fields) {
        // Names are encoded and cut to 10 bytes, so the 11th name byte stays zero.
        const QByteArray name = kv::encode(field.name).left(10);
        std::copy(name.begin(), name.end(), bytes.begin() + pos);
        u[pos + 11] = uchar(field.type);
        u[pos + 16] = uchar(field.length);
        u[pos + 17] = uchar(field.decimals);
        pos += kDescriptorSize;
    }
    // pos is now just past the last descriptor, which for a header from forNewTable is its final
    // byte.
    bytes[pos] = kTerminator;
    return bytes;
}

QByteArray DbfHeader::dateAndCount(QDate date, quint32 count)
{
    QByteArray bytes(7, '\0');
    auto *u = reinterpret_cast<uchar *>(bytes.data());
    if (date.isValid()) {
        // The year is stored as an offset from 1900 and clamped to 0 to 255, e.g. 2024 gives 124;
        // an invalid date leaves the three date bytes zero.
        u[0] = uchar(qBound(0, date.year() - 1900, 255));
        u[1] = uchar(date.month());
        u[2] = uchar(date.day());
    }
    qToLittleEndian<quint32>(count, u + 3);
    return bytes;
}

QDate DbfHeader::dateFromBytes(quint8 yy, quint8 mm, quint8 dd)
{
    // Years below 1980 move to the next century: byte 24 gives 1924 and then 2024, while byte 124
    // gives 2024 directly.
    int year = 1900 + yy;
    if (year < 1980) // writers that store the year modulo 100
        year += 100;
    return QDate(year, mm, dd);
}

qint64 DbfHeader::recordsInSize(qint64 fileSize) const
{
    // A file no longer than its header, or a zero record length, counts as holding no records; a
    // partial trailing record is dropped, e.g. header 129, record 19 and size 200 give 3.
    if (fileSize <= headerLength || recordLength <= 0)
        return 0;
    return (fileSize - headerLength) / recordLength;
}

MemoFormat DbfHeader::memoFormat() const
{
    bool hasMemo = false;
    for (const FieldDef &field : fields)
        hasMemo = hasMemo || field.isMemo();
    if (!hasMemo)
        return MemoFormat::None;
    // The version byte decides only when an M field exists; any version not listed, such as 0x03
    // or 0x83, is taken as a dBASE III DBT.
    switch (version) {
    case 0x8B:
    case 0x7B:
    case 0xCB:
        return MemoFormat::DbtIV;
    case 0xF5:
    case 0xFB:
    case 0x30:
    case 0x31:
    case 0x32:
        return MemoFormat::Fpt;
    default:
        return MemoFormat::DbtIII;
    }
}

} // namespace xbase
