#include "frame/update/versiontext.h"

#include "platform/text/germandate.h"

#include <algorithm>

namespace frame {

namespace {

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<VersionText> splitVersion(QStringView text)
{
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return std::nullopt;
    return VersionText{text.left(blank).toString(), text.mid(blank + 1).toString()};
}

QDate buildDate(QStringView build)
{
    if (build.size() < 6)
        return {};
    const QStringView digits = build.left(6);
    return kv::parseGermanDate(QStringLiteral("%1.%2.%3").arg(digits.left(2), digits.mid(2, 2), digits.mid(4, 2)));
}

bool isPackBuild(QStringView build)
{
    return build.size() == 6 && allDigits(build);
}

bool isEarlierBuild(const QDate &date, const QDate &than)
{
    return than.isValid() && (!date.isValid() || date < than);
}

} // namespace frame
