#pragma once

#include <QString>
#include <QStringView>

// The three balance tables of a drawing lie side by side as FL_<name>.DBF
// (areas), LI_<name>.DBF (lines) and ME_<name>.DBF (quantities).
namespace balances {

// The path of a sibling of an areas table: its file name's leading "FL_"
// replaced by the sibling's prefix ("LI_" or "ME_"); folders stay as they are.
// Empty when the file name does not begin with "FL_".
QString siblingTablePath(const QString &areasTablePath, QStringView prefix);

// The drawing name of the spreadsheet titles: the areas table's path with
// every "FL_" and every ".DBF" taken out (exact case), which leaves the folder
// followed by the drawing's name.
QString drawingName(const QString &areasTablePath);

} // namespace balances
