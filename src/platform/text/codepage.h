#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// An 8-bit code page that stored text can be in. Our own files are always Cp1252.
enum class CodePage { Cp1252, Cp437, Cp850, Cp866, Cp1251 };

// Decodes bytes of the given code page; every byte maps to exactly one character.
QString decode(QByteArrayView bytes, CodePage page = CodePage::Cp1252);

// Encodes text into the code page; characters it cannot hold become '?'.
QByteArray encode(QStringView text, CodePage page = CodePage::Cp1252);
// The same into out, which holds text.size() bytes.
void encodeInto(QStringView text, CodePage page, char *out);

// The character a single byte stands for.
QChar decodeByte(unsigned char byte, CodePage page = CodePage::Cp1252);

// The byte of a character, or '?' when the code page has none.
char encodeChar(QChar ch, CodePage page = CodePage::Cp1252);

// Whether the code page has a byte for the character (a code point; one
// outside UTF-16's first plane and a lone surrogate it has not).
bool isEncodable(char32_t codePoint, CodePage page = CodePage::Cp1252);

// The first character of the text that the code page cannot hold, which
// encode() would store as '?'; none when it holds them all.
std::optional<char32_t> firstUnencodable(QStringView text, CodePage page = CodePage::Cp1252);

} // namespace kv
