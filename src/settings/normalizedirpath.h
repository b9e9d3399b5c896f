#pragma once

#include <QString>

// A folder path with drive and trailing backslash: a path without "X:\" at the
// front is put below the root of the current drive ("\Daten" and "Daten" both
// give "C:\Daten\" with C current), and a missing trailing backslash is added.
QString NORMALIZEDIRPATH(const QString &path);
