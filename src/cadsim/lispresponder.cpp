#include "cadsim/lispresponder.h"

#include "platform/text/lettercase.h"

#include <QRegularExpression>

namespace cadsim {

namespace {

// A LISP string literal at the start of text (after its opening quote has been
// found at index 0); the read text, and where the literal ends.
std::optional<QString> readString(QStringView text, qsizetype *end)
{
    if (!text.startsWith(u'"'))
        return std::nullopt;
    QString value;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\\' && i + 1 < text.size()) {
            value.append(text.at(++i));
        } else if (ch == u'"') {
            *end = i + 1;
            return value;
        } else {
            value.append(ch);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> LispResponder::users1After(const QString &command) const
{
    static const QRegularExpression setvar(QStringLiteral(R"(^\s*\(\s*setvar\s+"users1"\s+(.*)\)\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = setvar.match(command);
    if (!match.hasMatch())
        return std::nullopt;
    const QString argument = match.captured(1).trimmed();

    static const QRegularExpression mapVersion(QStringLiteral(R"(^\(\s*map_version\s*\)$)"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (mapVersion.match(argument).hasMatch())
        return mMapVersion;

    static const QRegularExpression menuGroup(QStringLiteral(R"(^\(\s*menugroup\s+(".*)\)$)"),
                                              QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch group = menuGroup.match(argument);
    if (group.hasMatch()) {
        qsizetype end = 0;
        const QString literal = group.captured(1).trimmed();
        const std::optional<QString> name = readString(literal, &end);
        if (!name || end != literal.size())
            return std::nullopt;
        for (const QString &loaded : mMenuGroups) {
            if (kv::equalsNoCase(loaded, *name))
                return loaded;
        }
        return std::nullopt;
    }

    qsizetype end = 0;
    const std::optional<QString> text = readString(argument, &end);
    if (text && end == argument.size())
        return text;
    return std::nullopt;
}

} // namespace cadsim
