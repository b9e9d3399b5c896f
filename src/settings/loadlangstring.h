#pragma once

#include <QString>

// The language text of a number from the loaded language table (ghLanguageLib),
// or the default text when no table is loaded or it holds no text of that number.
QString LOADLANGSTRING(const QString &defaultText, int number);
