#pragma once

#include "platform/text/codepage.h"

#include <QtGlobal>

#include <optional>

namespace xbase {

// The code page a header's language-driver byte (offset 29) names; none for 0
// and for drivers we have no code page for, which the caller then chooses.
std::optional<kv::CodePage> codePageOfLanguageDriver(quint8 driver);

// The language-driver byte we write for a code page (0x03 for Windows-1252).
quint8 languageDriverOf(kv::CodePage page);

} // namespace xbase
