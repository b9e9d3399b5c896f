#pragma once

#include <QString>

namespace acad {

// The ProgID of the CAD system without a version.
inline const QString kAcadProgId = QStringLiteral("AutoCAD.Application");

// The CAD system's ProgID: "AutoCAD.Application." + the INI value ACADVERSION
// of section System, or "AutoCAD.Application" when that value is empty.
QString acadProgId();

} // namespace acad
