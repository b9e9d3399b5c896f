#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace cadsim {

// The drawing files the simulated CAD system saves, and the preview inside them.
// A small file of our own that begins like a real drawing file, so that whatever
// tests the release sees it; numbers are little-endian:
//
//   offset  size  content
//   0       6     release magic, ASCII: "AC1015" (2000 family) or "AC1014" (release 14)
//   6       2     layout version: 1
//   8       4     offset of the preview image from the start of the file
//   12      4     length of the preview image in bytes; 0 when there is none
//   16      4     kind of the preview image: 1 = PNG
//   20      ...   the preview image
//
// A file shorter than the header, with another magic, or whose preview lies
// outside the file, is not a drawing of this format.
struct DwgFile
{
    // The release magic of the 2000 family.
    static constexpr const char *kMagic2000 = "AC1015";
    // The release magic of release 14.
    static constexpr const char *kMagic14 = "AC1014";
    // The preview kind of a PNG image.
    static constexpr quint32 kPreviewPng = 1;
    // The size of the header.
    static constexpr int kHeaderSize = 20;

    QByteArray magic;  // "AC1015" or "AC1014"
    QImage preview;    // null when the file has none

    // The bytes of the file.
    QByteArray encode() const;

    // The drawing in the bytes; nothing when they are not one of ours.
    static std::optional<DwgFile> decode(const QByteArray &bytes);

    // Writes the file at a host path; false with a reason on failure.
    bool write(const QString &hostPath, QString *error = nullptr) const;

    // Reads the file at a host path; nothing when it cannot be read or is not ours.
    static std::optional<DwgFile> read(const QString &hostPath);

    // The preview the simulation draws for a drawing: a plan sketch that differs
    // from drawing to drawing (the seed is the drawing's name).
    static QImage sketch(const QString &seed);
};

} // namespace cadsim
