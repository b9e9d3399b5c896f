#pragma once

#include <QStringView>

// True when the last character of the text is a letter A-Z or a-z, a digit,
// "-" or "_"; false for an empty text, which has no last character.
bool ISVALIDNAMECHAR(QStringView text);
