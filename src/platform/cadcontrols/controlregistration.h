#pragma once

#include <QString>

namespace cadcontrols {

// The ProgIDs our controls answer to, and their class ids.
inline const QString kColorPickerProgId = QStringLiteral("AutoCAD.AcadColorCtrl.1");
inline const QString kColorPickerClassId = QStringLiteral("{3D1F6C52-8E47-4B0A-9C65-2A7E90D14B31}");
inline const QString kThumbnailProgId = QStringLiteral("AutoCAD.DWGThumbnailCTRL.1");
inline const QString kThumbnailClassId = QStringLiteral("{7B20E4A9-51C3-4F6D-8A12-C93B0E6D7F52}");
inline const QString kHatchPatternProgId = QStringLiteral("AutoCAD.HatchpatternCtrl.1");
inline const QString kHatchPatternClassId = QStringLiteral("{C4E81B27-6A3D-4F90-B5E2-0D97A3F61C84}");

// Registers our controls under their ProgIDs for the lifetime of the object,
// as an installation registers its controls; each create request gives a new
// control, owned by whoever embeds it.
class ControlRegistration
{
public:
    ControlRegistration();
    ~ControlRegistration();
    ControlRegistration(const ControlRegistration &) = delete;
    ControlRegistration &operator=(const ControlRegistration &) = delete;
};

} // namespace cadcontrols
