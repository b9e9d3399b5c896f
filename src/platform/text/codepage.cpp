#include "platform/text/codepage.h"

#include "platform/text/codepagetables.h"

#include <QList>

#include <array>

namespace kv {

namespace {

const char16_t *tableOf(CodePage page)
{
    switch (page) {
    case CodePage::Cp437: return detail::kCp437;
    case CodePage::Cp850: return detail::kCp850;
    case CodePage::Cp866: return detail::kCp866;
    case CodePage::Cp1251: return detail::kCp1251;
    case CodePage::Cp1252: break;
    }
    return detail::kCp1252;
}

// Character -> byte over all of UTF-16, so that encoding is one look-up per
// character; a character two bytes share maps back to the lower byte.
struct ReverseTable {
    std::array<unsigned char, 65536> bytes{};
    std::array<bool, 65536> known{};

    explicit ReverseTable(const char16_t *forward)
    {
        for (int b = 255; b >= 0; --b) {
            bytes[forward[b]] = static_cast<unsigned char>(b);
            known[forward[b]] = true;
        }
    }
};

const ReverseTable &reverseOf(CodePage page)
{
    static const ReverseTable cp1252(detail::kCp1252);
    static const ReverseTable cp437(detail::kCp437);
    static const ReverseTable cp850(detail::kCp850);
    static const ReverseTable cp866(detail::kCp866);
    static const ReverseTable cp1251(detail::kCp1251);
    switch (page) {
    case CodePage::Cp437: return cp437;
    case CodePage::Cp850: return cp850;
    case CodePage::Cp866: return cp866;
    case CodePage::Cp1251: return cp1251;
    case CodePage::Cp1252: break;
    }
    return cp1252;
}

} // namespace

QString decode(QByteArrayView bytes, CodePage page)
{
    const char16_t *table = tableOf(page);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(table[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray encode(QStringView text, CodePage page)
{
    const ReverseTable &reverse = reverseOf(page);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        out[i] = reverse.known[u] ? static_cast<char>(reverse.bytes[u]) : '?';
    }
    return bytes;
}

QChar decodeByte(unsigned char byte, CodePage page)
{
    return QChar(tableOf(page)[byte]);
}

char encodeChar(QChar ch, CodePage page)
{
    const ReverseTable &reverse = reverseOf(page);
    return reverse.known[ch.unicode()] ? static_cast<char>(reverse.bytes[ch.unicode()]) : '?';
}

bool isEncodable(char32_t codePoint, CodePage page)
{
    if (codePoint > 0xFFFF || QChar::isSurrogate(codePoint))
        return false;
    return reverseOf(page).known[codePoint];
}

std::optional<char32_t> firstUnencodable(QStringView text, CodePage page)
{
    for (const char32_t codePoint : text.toUcs4()) {
        if (!isEncodable(codePoint, page))
            return codePoint;
    }
    return std::nullopt;
}

} // namespace kv
