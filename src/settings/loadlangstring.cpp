/*
 * Looks up a number in the loaded table. Only a null result falls back to the default; an empty
 * text set in the table is returned as it is.
 */
#include "settings/loadlangstring.h"

#include "settings/globals.h"

QString LOADLANGSTRING(const QString &defaultText, int number)
{
    const auto &table = globals().ghLanguageLib;
    const QString text = table ? table->text(number) : QString();
    return text.isNull() ? defaultText : text;
}
