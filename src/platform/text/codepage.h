#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kv {

// An 8-bit code page that stored text can be in. Our own files are always Cp1252.
enum class CodePage { Cp1252, Cp437, Cp850, Cp866, Cp1251 };

// Decodes bytes of the given code page; every byte maps to exactly one character.
QString decode(QByteArrayView bytes, CodePage page = CodePage::Cp1252);

// Encodes text into the code page; characters it cannot hold become '?'.
QByteArray encode(QStringView text, CodePage page = CodePage::Cp1252);

// The character a single byte stands for.
QChar decodeByte(unsigned char byte, CodePage page = CodePage::Cp1252);

// The byte of a character, or '?' when the code page has none.
char encodeChar(QChar ch, CodePage page = CodePage::Cp1252);

} // namespace kv
