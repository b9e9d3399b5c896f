#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace cadsim {

// The drawing files the simulated CAD system saves: the version text of its
// release and a BMP preview of the drawing, in the layout of real drawing files
// that the thumbnail control reads (platform/cadcontrols); the drawing's
// content is not kept. Whatever that reader takes counts as a drawing.
struct DwgFile
{
    // The version text of the 2000 family.
    static constexpr const char *kMagic2000 = "AC1015";
    // The version text of release 14.
    static constexpr const char *kMagic14 = "AC1014";

    QByteArray magic;  // the version text, "AC1015" or "AC1014"
    QImage preview;    // null when the file has none

    // The bytes of the file.
    QByteArray encode() const;

    // The drawing in the bytes; nothing when they are no drawing or its preview is damaged.
    static std::optional<DwgFile> decode(const QByteArray &bytes);

    // Writes the file at a host path; false with a reason on failure.
    bool write(const QString &hostPath, QString *error = nullptr) const;

    // Reads the file at a host path; nothing when it cannot be read or is no drawing.
    static std::optional<DwgFile> read(const QString &hostPath);

    // The preview the simulation draws for a drawing: a plan sketch that differs
    // from drawing to drawing (the seed is the drawing's name).
    static QImage sketch(const QString &seed);
};

} // namespace cadsim
