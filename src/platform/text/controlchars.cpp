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

namespace {

// The characters of a text; a surrogate pair is one.
qsizetype characterCount(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            ++pairs;
    }
    return text.size() - pairs;
}

} // namespace

QString shownBounded(const QString &text)
{
    // Where the shown characters end, a surrogate pair kept whole.
    qsizetype end = 0;
    for (qsizetype shown = 0; shown < kShownCharacters && end < text.size(); ++shown) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    if (end == text.size())
        return withControlsShown(text);
    return withControlsShown(text.left(end)) + QStringLiteral("… (%1 Zeichen)").arg(characterCount(text));
}

} // namespace kv
