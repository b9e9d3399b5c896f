#include "platform/text/codepage.h"

#include "platform/text/codepagetables.h"

#include <QList>

#include <array>
#include <cstring>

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
    std::array<unsigned char, 65536> bytes;
    std::array<bool, 65536> known;

    void fill(const char16_t *forward)
    {
        for (int b = 255; b >= 0; --b) {
            bytes[forward[b]] = static_cast<unsigned char>(b);
            known[forward[b]] = true;
        }
    }
};

// A code page's table is made when first used. Until then it is zero-filled
// static storage that costs nothing: filling it touches only the few memory
// pages its 256 characters fall on, not the 128 KiB of each of the five.
template<CodePage Page>
const ReverseTable &reverseTable()
{
    static ReverseTable table;
    [[maybe_unused]] static const bool filled = (table.fill(tableOf(Page)), true);
    return table;
}

const ReverseTable &reverseOf(CodePage page)
{
    switch (page) {
    case CodePage::Cp437: return reverseTable<CodePage::Cp437>();
    case CodePage::Cp850: return reverseTable<CodePage::Cp850>();
    case CodePage::Cp866: return reverseTable<CodePage::Cp866>();
    case CodePage::Cp1251: return reverseTable<CodePage::Cp1251>();
    case CodePage::Cp1252: break;
    }
    return reverseTable<CodePage::Cp1252>();
}

// Whether the code page maps the bytes below 0x80 to the same code points
// (looked at once per code page).
bool asciiIsIdentity(CodePage page)
{
    static const auto identical = [] {
        std::array<bool, 5> pages{};
        for (CodePage p : {CodePage::Cp1252, CodePage::Cp437, CodePage::Cp850, CodePage::Cp866, CodePage::Cp1251}) {
            const char16_t *table = tableOf(p);
            bool same = true;
            for (int b = 0; b < 0x80 && same; ++b)
                same = table[b] == b;
            pages[size_t(p)] = same;
        }
        return pages;
    }();
    return identical[size_t(page)];
}

// Whether none of the bytes has its high bit set (ASCII only), or with
// c1Only none lies in 0x80..0x9F, where cp1252 alone differs from Latin-1.
// Eight bytes at a time.
bool decodesAsLatin1(QByteArrayView bytes, bool c1Only)
{
    constexpr quint64 kHigh = 0x8080808080808080ULL;
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kTop3 = 0xE0E0E0E0E0E0E0E0ULL;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    qsizetype n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (!c1Only) {
            if (word & kHigh)
                return false;
            continue;
        }
        // A byte of 0x80..0x9F becomes zero; any zero byte shows in the high bits.
        const quint64 t = (word & kTop3) ^ kHigh;
        if ((t - kOnes) & ~t & kHigh)
            return false;
    }
    for (; n > 0; ++p, --n) {
        if (c1Only ? (*p & 0xE0) == 0x80 : *p >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString decode(QByteArrayView bytes, CodePage page)
{
    const char16_t *table = tableOf(page);
    // Most stored text is plain ASCII, or Latin-1 in cp1252: Qt's own widening
    // is much faster than one look-up per byte.
    const bool cp1252 = page == CodePage::Cp1252;
    if ((cp1252 || asciiIsIdentity(page)) && decodesAsLatin1(bytes, cp1252))
        return QString::fromLatin1(bytes.data(), bytes.size());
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
