#include "platform/text/controlchars.h"

#include <algorithm>

namespace kv {

QString withControlsShown(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar ch) { return isControl(ch); }))
        return text;
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar ch : text) {
        if (!isControl(ch))
            result += ch;
        else if (ch == u'\r')
            result += QStringLiteral("\\r");
        else if (ch == u'\n')
            result += QStringLiteral("\\n");
        else if (ch == u'\t')
            result += QStringLiteral("\\t");
        else
            result += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
    }
    return result;
}

} // namespace kv
