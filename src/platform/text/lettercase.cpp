#include "platform/text/lettercase.h"

namespace kv {

namespace {

// Outside Latin-1 only the letters Windows-1252 adds in 0x80..0x9F are mapped;
// anything else keeps its case, as no stored text can hold it.
char16_t upperOf(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    switch (c) {
    case 0x00FF: return 0x0178; // ÿ -> Ÿ
    case 0x0161: return 0x0160; // š -> Š
    case 0x0153: return 0x0152; // œ -> Œ
    case 0x017E: return 0x017D; // ž -> Ž
    default: return c;
    }
}

char16_t lowerOf(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    switch (c) {
    case 0x0178: return 0x00FF;
    case 0x0160: return 0x0161;
    case 0x0152: return 0x0153;
    case 0x017D: return 0x017E;
    default: return c;
    }
}

} // namespace

QChar upperChar(QChar ch) { return QChar(upperOf(ch.unicode())); }
QChar lowerChar(QChar ch) { return QChar(lowerOf(ch.unicode())); }

QString upper(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(upperOf(text[i].unicode()));
    return out;
}

QString lower(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(lowerOf(text[i].unicode()));
    return out;
}

bool equalsNoCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (upperOf(a[i].unicode()) != upperOf(b[i].unicode()))
            return false;
    }
    return true;
}

} // namespace kv
