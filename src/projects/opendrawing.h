#pragma once

#include <QString>

namespace projects {

// A drawings folder as the project record holds it, in any form, as the
// folder a file name is appended to: blanks around it removed and one
// trailing "\" ("D:" and "D:\" give "D:\", "\\SERVER\PLAENE" gives
// "\\SERVER\PLAENE\"); empty for an empty field.
QString drawingsFolderOf(const QString &field);

// The text handed to the CAD caption after a drawing was opened: the path in
// square brackets, a raster (".TCD") or exchange (".DXF") file named by the
// drawing it became (".DWG"), whatever the extension's case.
QString openedDrawingCaption(const QString &path);

// The file name of a new drawing as the user typed it: trimmed, with ".DWG"
// appended unless it already ends so (whatever the case).
QString newDrawingName(const QString &typed);

// Loads the raster add-on into the CAD system when the options ask for it at
// every drawing: the ARX file of the raster program chosen. A program naming
// neither add-on gives no file, and nothing is sent (logged instead).
void LOADRASTER();

} // namespace projects
