#pragma once

#include <QString>

namespace projects {

// The area balance table of a drawing in the attribute-data folder (trimmed,
// ending in "\"): "FL_" + the upper-cased drawing name with its final
// extension ".DWG" (any case) made ".DBF"; "DWG" elsewhere in the name stays
// ("DWG_Nord.dwg" gives FL_DWG_NORD.DBF). A name without that extension is
// kept as it is. The drawings page's "&Bilanz" tests it and opens the viewer on it.
QString balanceTablePath(const QString &attributeFolder, const QString &drawingName);

} // namespace projects
