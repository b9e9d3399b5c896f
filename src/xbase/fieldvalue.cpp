#include "xbase/fieldvalue.h"

#include "xbase/xbaseerror.h"

#include "platform/text/germandate.h"
#include "platform/text/numbertext.h"

#include <QDateTime>
#include <QVarLengthArray>
#include <QtEndian>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace xbase {

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Slow path for exponents, long digit runs and other rare spellings.
double parseWithFromChars(const char *begin, const char *end)
{
    if (begin < end && *begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return 0;
    return value == 0 ? 0.0 : value;
}

bool isNumericType(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

QString expectedTypeText(char type)
{
    switch (type) {
    case 'C': return QStringLiteral("Text");
    case 'N':
    case 'F': return QStringLiteral("Zahl");
    case 'D': return QStringLiteral("Datum");
    case 'L': return QStringLiteral("logischer Wert");
    case 'M': return QStringLiteral("Memotext");
    case 'I': return QStringLiteral("ganze Zahl");
    default: return QStringLiteral("nichts (das Feld ist nur lesbar)");
    }
}

[[noreturn]] void raiseNoFit(const FieldDef &field, double number, const QString &tableName)
{
    raiseError(kv::GenCode::Data,
               QStringLiteral("Der Wert %1 passt nicht in das Feld %2 (%3 %4,%5) der Tabelle %6.")
                   .arg(number)
                   .arg(field.name, QString(QChar(field.type)))
                   .arg(field.length)
                   .arg(field.decimals)
                   .arg(tableName),
               tableName);
}

void writeLatin1(const QString &text, char *bytes, int length)
{
    for (int i = 0; i < length; ++i)
        bytes[i] = i < text.size() ? char(text[i].unicode()) : ' ';
}

} // namespace

double numberFromBytes(const char *bytes, int length)
{
    // One pass over the common form: blanks, a sign, digits with at most one
    // point, then nothing but blanks or zero bytes. Anything else goes to the
    // slow path with the text between the blanks.
    const char *p = bytes;
    const char *end = bytes + length;
    while (p < end && *p == ' ')
        ++p;
    const char *begin = p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    quint64 mantissa = 0; // wraps only beyond 19 digits, which go the slow way
    const char *digits = p;
    for (unsigned digit; p < end && (digit = unsigned(*p) - '0') <= 9; ++p)
        mantissa = mantissa * 10 + digit;
    qsizetype count = p - digits;
    qsizetype fraction = 0;
    if (p < end && *p == '.') {
        const char *decimals = ++p;
        for (unsigned digit; p < end && (digit = unsigned(*p) - '0') <= 9; ++p)
            mantissa = mantissa * 10 + digit;
        fraction = p - decimals;
        count += fraction;
    }
    for (; p < end; ++p) {
        if (*p != ' ' && *p != '\0') {
            while (end > begin && (end[-1] == ' ' || end[-1] == '\0'))
                --end;
            return parseWithFromChars(begin, end);
        }
    }
    if (count == 0)
        return 0;
    // Up to 15 digits the mantissa is exact in a double, and so is the power of
    // ten: the division rounds correctly.
    if (count > 15 || fraction > 22) {
        while (end > begin && (end[-1] == ' ' || end[-1] == '\0'))
            --end;
        return parseWithFromChars(begin, end);
    }
    if (mantissa == 0)
        return 0;
    // A whole number needs no division, the slowest step here.
    const double value = fraction == 0 ? double(mantissa) : double(mantissa) / kPowersOfTen[fraction];
    return negative ? -value : value;
}

QDate dateFromBytes(const char *bytes, int length)
{
    if (length < 8)
        return {};
    // YYYYMMDD read here rather than through text: a date column of a long
    // table costs no conversion.
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        const char c = bytes[i];
        if (c < '0' || c > '9')
            return {};
        int &part = parts[i < 4 ? 0 : i < 6 ? 1 : 2];
        part = part * 10 + (c - '0');
    }
    const QDate date(parts[0], parts[1], parts[2]);
    return date.isValid() ? date : QDate();
}

bool logicalFromBytes(const char *bytes, int length)
{
    if (length < 1)
        return false;
    switch (bytes[0]) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return true;
    default:
        return false;
    }
}

QVariant valueFromBytes(const FieldDef &field, const char *bytes, kv::CodePage page)
{
    const auto *u = reinterpret_cast<const uchar *>(bytes);
    switch (field.type) {
    case 'C':
        return kv::decode(QByteArrayView(bytes, field.length), page);
    case 'N':
    case 'F':
        return numberFromBytes(bytes, field.length);
    case 'D':
        return dateFromBytes(bytes, field.length);
    case 'L':
        return logicalFromBytes(bytes, field.length);
    case 'I':
        if (field.length == 4)
            return qFromLittleEndian<qint32>(u);
        break;
    case 'B':
        if (field.length == 8) {
            const quint64 raw = qFromLittleEndian<quint64>(u);
            double value;
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        break;
    case 'Y':
        if (field.length == 8)
            return double(qFromLittleEndian<qint64>(u)) / 10000.0;
        break;
    case 'T':
        if (field.length == 8) {
            const qint32 day = qFromLittleEndian<qint32>(u);
            const qint32 ms = qFromLittleEndian<qint32>(u + 4);
            if (day == 0)
                return QDateTime();
            return QDateTime(QDate::fromJulianDay(day), QTime(0, 0), Qt::UTC).addMSecs(ms);
        }
        break;
    default:
        break;
    }
    return QByteArray(bytes, field.length);
}

QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}

qsizetype lengthWithoutTrailingBlanks(const char *bytes, qsizetype length)
{
    // Text fields are mostly blanks at their end: 32, then 8 at a time; in the
    // word that holds the last other byte, its place is found from the word.
    constexpr quint64 kBlanks = 0x2020202020202020ULL;
    qsizetype end = length;
    while (end >= 32) {
        quint64 words[4];
        std::memcpy(words, bytes + end - 32, 32);
        if (((words[0] ^ kBlanks) | (words[1] ^ kBlanks) | (words[2] ^ kBlanks) | (words[3] ^ kBlanks)) != 0)
            break;
        end -= 32;
    }
    for (; end >= 8; end -= 8) {
        // The last byte in memory is the most significant one of the word.
        const quint64 others = qFromLittleEndian<quint64>(bytes + end - 8) ^ kBlanks;
        if (others != 0)
            return end - std::countl_zero(others) / 8;
    }
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    return end;
}

QString trimmedTextFromBytes(const char *bytes, qsizetype length, kv::CodePage page)
{
    const qsizetype end = lengthWithoutTrailingBlanks(bytes, length);
    return end == 0 ? QString() : kv::decode(QByteArrayView(bytes, end), page);
}

QVariant blankValue(const FieldDef &field)
{
    switch (field.type) {
    case 'C': return QString(field.length, u' ');
    case 'N':
    case 'F': return 0.0;
    case 'D': return QDate();
    case 'L': return false;
    case 'M': return QString();
    default: break;
    }
    QByteArray bytes(field.length, '\0');
    fillBlank(field, bytes.data());
    return valueFromBytes(field, bytes.constData(), kv::CodePage::Cp1252);
}

void fillBlank(const FieldDef &field, char *bytes)
{
    bool blanks = false;
    switch (field.type) {
    case 'C':
    case 'N':
    case 'F':
    case 'D':
    case 'L':
        blanks = true;
        break;
    default:
        blanks = field.isMemo() && !field.hasBinaryMemoPointer();
        break;
    }
    std::memset(bytes, blanks ? ' ' : '\0', size_t(field.length));
}

void valueToBytes(const FieldDef &field, const QVariant &value, kv::CodePage page, char *bytes,
                  const QString &tableName)
{
    switch (field.type) {
    case 'C': {
        if (value.typeId() != QMetaType::QString)
            raiseWrongType(field, value, tableName);
        const QString text = value.toString();
        const QStringView kept = QStringView(text).left(field.length);
        kv::encodeInto(kept, page, bytes);
        std::memset(bytes + kept.size(), ' ', size_t(field.length - kept.size()));
        return;
    }
    case 'N':
    case 'F': {
        if (!isNumericType(value))
            raiseWrongType(field, value, tableName);
        const double number = value.toDouble();
        // The record keeps what it held when the number does not fit; a field
        // without width takes nothing, whatever the number.
        QVarLengthArray<char, 256> text(field.length);
        if (field.length > 0
            && (!std::isfinite(number) || !kv::writeXbaseStr(number, field.length, field.decimals, text.data())))
            raiseNoFit(field, number, tableName);
        std::memcpy(bytes, text.data(), size_t(field.length));
        return;
    }
    case 'I': {
        // Visual FoxPro's integer: four bytes, little-endian, whole numbers only.
        if (!isNumericType(value) || field.length != 4)
            raiseWrongType(field, value, tableName);
        const double number = value.toDouble();
        if (!(number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max())
            || number != std::trunc(number))
            raiseNoFit(field, number, tableName);
        qToLittleEndian<qint32>(qint32(number), bytes);
        return;
    }
    case 'D': {
        if (value.typeId() != QMetaType::QDate)
            raiseWrongType(field, value, tableName);
        writeLatin1(kv::dateToDtos(value.toDate()), bytes, field.length);
        return;
    }
    case 'L':
        if (value.typeId() != QMetaType::Bool)
            raiseWrongType(field, value, tableName);
        bytes[0] = value.toBool() ? 'T' : 'F';
        std::memset(bytes + 1, ' ', size_t(field.length > 0 ? field.length - 1 : 0));
        return;
    default:
        raiseWrongType(field, value, tableName);
    }
}

qint64 memoBlockFromBytes(const FieldDef &field, const char *bytes)
{
    if (field.hasBinaryMemoPointer())
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes));
    qint64 block = 0;
    bool any = false;
    for (int i = 0; i < field.length; ++i) {
        const char c = bytes[i];
        if (c == ' ' || c == '\0') {
            if (any) // blanks after the digits end the number
                break;
            continue;
        }
        if (c < '0' || c > '9' || block > (Q_INT64_C(1) << 40))
            return -1;
        block = block * 10 + (c - '0');
        any = true;
    }
    return block;
}

void memoBlockToBytes(const FieldDef &field, qint64 block, char *bytes)
{
    if (field.hasBinaryMemoPointer()) {
        qToLittleEndian<quint32>(quint32(block), reinterpret_cast<uchar *>(bytes));
        return;
    }
    const QString text = block > 0 ? QString::number(block).rightJustified(field.length, u' ') : QString();
    writeLatin1(text, bytes, field.length);
}

void raiseWrongType(const FieldDef &field, const QVariant &value, const QString &tableName)
{
    const char *given = value.isValid() ? value.typeName() : "kein Wert";
    raiseError(kv::GenCode::Data,
               QStringLiteral("Falscher Datentyp für das Feld %1 (%2) der Tabelle %3: erwartet %4, erhalten %5.")
                   .arg(field.name, QString(QChar(field.type)), tableName, expectedTypeText(field.type),
                        QString::fromLatin1(given)),
               tableName);
}

} // namespace xbase
