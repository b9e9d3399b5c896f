/*
 * Splits the text once, at construction, matching the separator case-sensitively and keeping empty
 * parts.
 */
#include "gui/strarr.h"

StrArr::StrArr(const QString &text, const QString &separator)
{
    if (text.isEmpty())
        return;
    if (separator.isEmpty())
        mParts = {text};
    else
        mParts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}
