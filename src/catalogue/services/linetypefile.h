#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace catalogue {

// The most a line-type file may hold; a larger one is refused whole. The
// CAD system's own files hold some ten thousand bytes.
inline constexpr qint64 kLineTypeFileBytes = 4 * 1024 * 1024;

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

// The line-type names of the file at a Windows-form path (lineTypeNames),
// read only when it is a regular file of at most kLineTypeFileBytes: a FIFO,
// device or socket named like a line-type file is not waited for, a huge or
// sparse file not read. None, with the reason in German in why, when the file
// is refused or cannot be read.
std::optional<QStringList> readLineTypeFile(const QString &windowsPath, QString *why = nullptr);

} // namespace catalogue
