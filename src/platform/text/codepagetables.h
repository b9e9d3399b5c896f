#pragma once

namespace kv::detail {

// Byte value -> UTF-16 code unit, one table per supported code page.
extern const char16_t kCp1252[256];
extern const char16_t kCp437[256];
extern const char16_t kCp850[256];
extern const char16_t kCp866[256];
extern const char16_t kCp1251[256];

} // namespace kv::detail
