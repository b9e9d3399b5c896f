#pragma once

#include "xbase/fielddef.h"

#include <QString>
#include <QVariant>

namespace tables {

// The value of a field written as text (a dictionary default, a cell of the
// dictionary's text): C and M keep the text; N takes its number ("." as the
// decimal separator; anything else is 0); D the German date "dd.mm.yyyy"
// (anything else is the empty date); L is true for "T", "Y" or "J" (with or
// without points, any case) and false otherwise.
QVariant valueFromText(const xbase::FieldDef &field, const QString &text);

} // namespace tables
