#pragma once

#include <QDate>
#include <QString>

namespace projects {

// The key of a drawing record in the order "ZEICHN" of the drawing table,
// STR(P_NR,8,0)+UPPER(Z_NAME)+DTOS(D_BEARB): the project number right-aligned
// in 8 characters, the name as the table holds it (Windows-1252), upper-cased
// and padded with blanks or cut to the width of Z_NAME, then the date as
// yyyymmdd or 8 blanks for the header record. The refresh searches by it and
// the file list's click sets its scopes by its first two parts.

// The number and name part.
QString drawingKeyPrefix(double projectNumber, const QString &name, int nameWidth);

// The whole key; a null date is the header record's.
QString drawingKey(double projectNumber, const QString &name, int nameWidth, const QDate &date);

} // namespace projects
