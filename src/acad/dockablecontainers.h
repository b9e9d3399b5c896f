#pragma once

#include <QString>

namespace acad {

// The ProgID of the CAD system's dockable containers (Map), which hold the
// suite's controls.
inline const QString kDockableContainersProgId = QStringLiteral("AutoCAD.AcadDockableContainers");

} // namespace acad
