#pragma once

#include "xbase/fielddef.h"

#include "platform/text/codepage.h"

#include <QDate>
#include <QVariant>

// Conversion between the bytes of one field in a record and its typed value:
//   C        QString, padded to the width (the table offers a trimming read)
//   N, F     double; blank or unreadable text is 0 (also when decimals are 0:
//            one numeric type keeps sums and comparisons simple, and the widths
//            our tables use stay far inside the exact range of a double)
//   D        QDate; blank or invalid gives the null date
//   L        bool; T t Y y are true, everything else (F N ? blank) false
//   M        QString from the memo file (the table resolves the pointer)
//   I        int (Visual FoxPro: 4 bytes little-endian; a put takes whole
//            numbers in its range)
// Further Visual FoxPro fields are read only: B (width 8) double, Y double
// (four decimals), T QDateTime (zone-less, held as UTC; day 0 is the null
// value). Any other type gives its raw bytes as QByteArray.
namespace xbase {

// The number in the text bytes of an N or F field; blank or unreadable is 0.
double numberFromBytes(const char *bytes, int length);

// The date of YYYYMMDD bytes; blank or invalid is the null date.
QDate dateFromBytes(const char *bytes, int length);

// The logical value of an L field.
bool logicalFromBytes(const char *bytes, int length);

// The value of a field that does not live in the memo file.
QVariant valueFromBytes(const FieldDef &field, const char *bytes, kv::CodePage page);

// Text without its trailing blanks, as FieldGetTrim gives a text field.
QString withoutTrailingBlanks(QString text);

// The length of text bytes without their trailing blanks.
qsizetype lengthWithoutTrailingBlanks(const char *bytes, qsizetype length);

// Text bytes decoded without their trailing blanks: only the bytes that stay
// are decoded, into one allocation (none for a blank field).
QString trimmedTextFromBytes(const char *bytes, qsizetype length, kv::CodePage page);

// The value of a blank field (the empty value of its type).
QVariant blankValue(const FieldDef &field);

// Fills a field with its blank bytes: blanks for the text-like types, zeros
// for the binary Visual FoxPro ones.
void fillBlank(const FieldDef &field, char *bytes);

// Writes a value into a field of a non-memo type. A value of the wrong type, a
// number that does not fit and a read-only type raise a data error naming the
// field and the table; text longer than the width is cut. A number is written
// as its decimal text with at most the 15 significant digits a double keeps,
// the places after them zeros (kv::writeXbaseStr).
void valueToBytes(const FieldDef &field, const QVariant &value, kv::CodePage page, char *bytes,
                  const QString &tableName);

// The block number in a memo field; 0 for an empty memo, -1 when the pointer is
// not a number.
qint64 memoBlockFromBytes(const FieldDef &field, const char *bytes);

// Writes a block number into a memo field; 0 writes the empty pointer.
void memoBlockToBytes(const FieldDef &field, qint64 block, char *bytes);

// Raises the wrong-type error for a put of value into field.
[[noreturn]] void raiseWrongType(const FieldDef &field, const QVariant &value, const QString &tableName);

} // namespace xbase
