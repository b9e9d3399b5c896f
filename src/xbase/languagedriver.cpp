#include "xbase/languagedriver.h"

namespace xbase {

std::optional<kv::CodePage> codePageOfLanguageDriver(quint8 driver)
{
    switch (driver) {
    case 0x01: return kv::CodePage::Cp437;  // US MS-DOS
    case 0x02: return kv::CodePage::Cp850;  // international MS-DOS
    case 0x03:                              // Windows ANSI
    case 0x57:                              // ANSI
    case 0x58:                              // Western European ANSI
    case 0x59: return kv::CodePage::Cp1252; // Spanish ANSI
    case 0x26:
    case 0x65: return kv::CodePage::Cp866;  // Russian MS-DOS
    case 0xC9: return kv::CodePage::Cp1251; // Russian Windows
    default: return std::nullopt;
    }
}

quint8 languageDriverOf(kv::CodePage page)
{
    switch (page) {
    case kv::CodePage::Cp437: return 0x01;
    case kv::CodePage::Cp850: return 0x02;
    case kv::CodePage::Cp866: return 0x65;
    case kv::CodePage::Cp1251: return 0xC9;
    case kv::CodePage::Cp1252: break;
    }
    return 0x03;
}

} // namespace xbase
