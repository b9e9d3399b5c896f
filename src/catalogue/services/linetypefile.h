#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace catalogue {

// The line-type names a CAD line-type file (*.LIN, Windows-1252, CR LF or LF
// line ends) defines: each line that begins with "*" and holds a comma gives
// the text between the asterisk and the first comma, exactly as written (no
// trimming, no change of case). Comments, pattern lines and headers without a
// comma give nothing; names keep the file's order and its repetitions.
QStringList lineTypeNames(QByteArrayView content);

// Whether a line-type file of that name (as listed) is read for the drawing
// units: the upper-cased name holding "ACADISO.LIN" only in metric units,
// holding "ACAD.LIN" only in imperial ones ("MYACAD.LIN" counts as holding it).
bool isLineTypeFileForUnits(const QString &fileName, bool metric);

} // namespace catalogue
