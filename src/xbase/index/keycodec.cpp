#include "xbase/index/keycodec.h"

#include "xbase/expr/expression.h"

#include "platform/text/germandate.h"
#include "platform/text/numbertext.h"

#include <QtEndian>

#include <cstring>

namespace xbase {

namespace {

// FoxPro's sortable double: big-endian IEEE bits, the sign bit flipped for
// values from zero up and every bit flipped below zero.
QByteArray sortableDouble(double value)
{
    if (value == 0.0)
        value = 0.0; // no negative zero
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    bits = value < 0 ? ~bits : (bits | (quint64(1) << 63));
    QByteArray bytes(8, '\0');
    qToBigEndian<quint64>(bits, bytes.data());
    return bytes;
}

// Clipper's number key: digits in the key width with leading zeros; below
// zero each digit d becomes the byte 0x5C - d, so that negatives sort first
// and larger amounts lower. A number that rounds to zero is zero.
QByteArray clipperNumber(double value, int width, int decimals)
{
    QByteArray text(width, Qt::Uninitialized);
    kv::writeXbaseStr(value < 0 ? -value : value, width, decimals, text.data()); // "*" when too wide, as STR()
    bool zero = true;
    for (char &c : text) {
        if (c == ' ')
            c = '0';
        zero = zero && (c == '0' || c == '.');
    }
    if (value < 0 && !zero) {
        for (char &c : text) {
            if (c >= '0' && c <= '9')
                c = char(0x5C - c);
        }
    }
    return text;
}

} // namespace

KeyShape keyShape(const Expression &expression, IndexFormat format)
{
    KeyShape shape;
    shape.type = typeLetter(expression.type());
    shape.decimals = expression.decimals();
    switch (expression.type()) {
    case ValueType::Text:
        shape.length = expression.length();
        break;
    case ValueType::Number:
        shape.length = format == IndexFormat::Cdx ? 8 : expression.length();
        break;
    case ValueType::Date:
        shape.length = 8;
        break;
    case ValueType::Logical:
        shape.length = 1;
        break;
    }
    return shape;
}

QByteArray encodeKey(const Value &value, const KeyShape &shape, IndexFormat format, kv::CodePage codePage)
{
    QByteArray key;
    switch (shape.type) {
    case 'I': {
        // Visual FoxPro's integer key: big-endian, the sign bit flipped.
        const double number = value.number();
        const qint32 whole = number >= 2147483647.0 ? 2147483647 : number <= -2147483648.0 ? qint32(-2147483647 - 1)
                                                                                          : qint32(qRound64(number));
        key = QByteArray(4, '\0');
        qToBigEndian<quint32>(quint32(whole) ^ 0x80000000u, key.data());
        break;
    }
    case 'N':
        key = format == IndexFormat::Cdx ? sortableDouble(value.number())
                                         : clipperNumber(value.number(), shape.length, shape.decimals);
        break;
    case 'D':
        if (format == IndexFormat::Cdx)
            key = sortableDouble(value.date().isValid() ? double(value.date().toJulianDay()) : 0.0);
        else
            key = kv::dateToDtos(value.date()).toLatin1();
        break;
    case 'L':
        key = value.logical() ? "T" : "F";
        break;
    default:
        key = kv::encode(value.text(), codePage);
        break;
    }
    if (key.size() > shape.length)
        key.truncate(shape.length);
    else if (key.size() < shape.length)
        key.append(shape.length - key.size(), ' ');
    return key;
}

} // namespace xbase
