#pragma once

#include <QByteArray>

// Where a drawing file keeps its preview image. Numbers are little-endian.
//
//   offset 0      the version text, "AC1012" or later ("AC1015": the 2000 family)
//   offset 0x0D   4 bytes: the address of the preview section; 0 when there is none
//
// The preview section at that address:
//
//   16 bytes      start sentinel
//   4 bytes       its size from the image count to the end sentinel
//   1 byte        the image count
//   9 bytes each  per image: its code, its start (from the file's start), its size
//   ...           the images
//   16 bytes      end sentinel (the start sentinel's complement)
//
// Image codes: 1 header data, 2 a BMP without its file header (a DIB), 3 WMF,
// 6 PNG.
namespace cadcontrols::dwgformat {

inline constexpr int kAddressOffset = 0x0D;
inline constexpr int kVersionSize = 6;
inline constexpr int kSentinelSize = 16;
// Sentinel, size and count.
inline constexpr int kSectionHeadSize = kSentinelSize + 4 + 1;
inline constexpr int kEntrySize = 9;

enum ImageCode : quint8 { HeaderData = 1, Bmp = 2, Wmf = 3, Png = 6 };

// The 16 bytes that open the preview section.
QByteArray startSentinel();

// The 16 bytes that close it.
QByteArray endSentinel();

// The oldest version text whose files keep their preview at kAddressOffset.
inline constexpr int kFirstVersion = 1012;

// The release number of a version text ("AC1015" gives 1015); 0 when the text is
// not "AC" and four digits.
int versionNumber(const QByteArray &version);

} // namespace cadcontrols::dwgformat
