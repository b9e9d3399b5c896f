#pragma once

#include "xbase/fielddef.h"
#include "xbase/memoformat.h"

#include <QByteArray>
#include <QDate>
#include <QList>

namespace xbase {

class HostFile;

// The header of a DBF file: the 32 fixed bytes, the field descriptors and
// their 0x0D terminator.
class DbfHeader
{
public:
    // Reads and checks the header of an open table; a damaged header raises a
    // data error that names the file and the fault. A record length that does
    // not match the fields is left for the caller to judge (fieldsLength()).
    static DbfHeader read(const HostFile &file);

    // The header of a new table in our write formats (0x03, 0xF5, 0x83) with
    // offsets filled in; the caller has checked the fields.
    static DbfHeader forNewTable(const QList<FieldDef> &fields, MemoFormat memo, quint8 languageDriver, QDate today);

    // The bytes of the whole header, terminator included.
    QByteArray toBytes() const;

    // Header bytes 1 to 7: last-update date and record count.
    static QByteArray dateAndCount(QDate date, quint32 count);

    // The date as the header stores it (year since 1900, month, day) read back.
    static QDate dateFromBytes(quint8 yy, quint8 mm, quint8 dd);

    // The bytes a record of the field list takes, deletion flag included.
    int fieldsLength() const;

    // How many whole records a file of this size holds after the header.
    qint64 recordsInSize(qint64 fileSize) const;

    // Offset of record n (1-based).
    qint64 recordOffset(qint64 recNo) const { return headerLength + (recNo - 1) * qint64(recordLength); }

    // The memo file the version byte and the fields call for.
    MemoFormat memoFormat() const;

    quint8 version = 0x03;
    QDate lastUpdate;
    quint32 recordCount = 0; // as the header says; the table trusts the smaller of this and the file size
    int headerLength = 0;
    int recordLength = 0;
    quint8 tableFlags = 0;   // byte 28: 0x01 structural index, 0x02 memo (Visual FoxPro), 0x04 database container
    quint8 languageDriver = 0;
    QList<FieldDef> fields;
    QString container; // Visual FoxPro: the database container the backlink names; empty when none
};

} // namespace xbase
