#include "gui/isvalidnamechar.h"

bool ISVALIDNAMECHAR(QStringView text)
{
    if (text.isEmpty())
        return false;
    static constexpr QStringView allowed =
        u"-_1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Only the last character is checked, e.g. "a b" passes and "ab " fails.
    return allowed.contains(text.back());
}
