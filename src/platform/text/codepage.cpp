#include "platform/text/codepage.h"

#include "platform/text/codepagetables.h"

#include <QList>

#include <array>
#include <cstring>
#include <type_traits>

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

// Chunks of bytes and the UTF-16 units they widen to.
using Bytes8 = unsigned char __attribute__((vector_size(8)));
using Units8 = char16_t __attribute__((vector_size(16)));
using Bytes4 = unsigned char __attribute__((vector_size(4)));
using Units4 = char16_t __attribute__((vector_size(8)));

// Widens size bytes to UTF-16 as Latin-1 a chunk at a time (the last chunk
// overlaps the one before when size is no multiple of its width), and tells
// whether any byte has (byte & mask) == 0x80. Needs size >= the chunk width.
template <typename Bytes, typename Units>
bool widenChunksMarking(const unsigned char *in, qsizetype size, char16_t *out, unsigned char mask)
{
    constexpr qsizetype width = sizeof(Bytes);
    Bytes marked{};
    const auto widen = [&](qsizetype at) {
        Bytes chunk;
        std::memcpy(&chunk, in + at, sizeof chunk);
        marked |= (chunk & mask) == 0x80;
        const Units units = __builtin_convertvector(chunk, Units);
        std::memcpy(out + at, &units, sizeof units);
    };
    qsizetype at = 0;
    for (; at + width <= size; at += width)
        widen(at);
    if (at < size)
        widen(size - width);
    std::conditional_t<width == 8, quint64, quint32> any;
    std::memcpy(&any, &marked, sizeof any);
    return any != 0;
}

// The same for any size: eight bytes at a time, four for short text.
bool widenMarking(const unsigned char *in, qsizetype size, char16_t *out, unsigned char mask)
{
    if (size >= 8)
        return widenChunksMarking<Bytes8, Units8>(in, size, out, mask);
    if (size >= 4)
        return widenChunksMarking<Bytes4, Units4>(in, size, out, mask);
    unsigned char marked = 0;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = in[i];
        marked |= (in[i] & mask) == 0x80;
    }
    return marked != 0;
}

} // namespace

QString decode(QByteArrayView bytes, CodePage page)
{
    const qsizetype size = bytes.size();
    if (size == 0)
        return QString::fromLatin1(bytes);
    QString text(size, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    // Most stored text is plain ASCII, or Latin-1 in cp1252: widened as it
    // stands, noting the bytes that need the table (0x80..0x9F in cp1252,
    // everything from 0x80 in the others); only text with such a byte is
    // looked up again, byte by byte.
    bool lookUp = !asciiIsIdentity(page);
    if (!lookUp)
        lookUp = widenMarking(in, size, out, page == CodePage::Cp1252 ? 0xE0 : 0x80);
    if (lookUp) {
        const char16_t *table = tableOf(page);
        for (qsizetype i = 0; i < size; ++i)
            out[i] = table[in[i]];
    }
    return text;
}

QByteArray encode(QStringView text, CodePage page)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    encodeInto(text, page, bytes.data());
    return bytes;
}

void encodeInto(QStringView text, CodePage page, char *out)
{
    const ReverseTable &reverse = reverseOf(page);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        out[i] = reverse.known[u] ? static_cast<char>(reverse.bytes[u]) : '?';
    }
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
    const ReverseTable &reverse = reverseOf(page);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (!QChar::isSurrogate(u)) {
            if (!reverse.known[u])
                return u;
            continue;
        }
        // No code page holds a character beyond 16 bits; a lone half reads as U+FFFD.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            return QChar::surrogateToUcs4(u, text[i + 1].unicode());
        return char32_t(QChar::ReplacementCharacter);
    }
    return std::nullopt;
}

} // namespace kv
