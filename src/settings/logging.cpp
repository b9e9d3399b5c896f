#include "settings/logging.h"

#include "gui/kv_logfile.h"
#include "settings/globals.h"

#include <algorithm>

namespace {

QString escapedControls(const QString &text)
{
    // Most lines hold none: they are written as they are, without a copy.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.category() == QChar::Other_Control; }))
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (ch.category() != QChar::Other_Control) {
            result += ch;
        } else if (ch == u'\r') {
            result += QStringLiteral("\\r");
        } else if (ch == u'\n') {
            result += QStringLiteral("\\n");
        } else if (ch == u'\t') {
            result += QStringLiteral("\\t");
        } else {
            result += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        }
    }
    return result;
}

} // namespace

void LOGGING(const QString &text)
{
    Globals &g = globals();
    if (g.goLogFile)
        g.goLogFile->WriteDateTime(g.gcComputerName + u'\t' + escapedControls(text));
}
