#pragma once

namespace xbase {

// The kind of memo file that goes with a table.
enum class MemoFormat {
    None,   // no memo fields
    Fpt,    // FoxPro: 512-byte header, big-endian block headers (tables 0xF5, 0x30)
    DbtIII, // dBASE III: 512-byte blocks, text ends at 0x1A (table 0x83)
    DbtIV   // dBASE IV: block header FF FF 08 00 and length (table 0x8B)
};

} // namespace xbase
