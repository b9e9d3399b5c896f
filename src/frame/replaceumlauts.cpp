#include "frame/replaceumlauts.h"

QString REPLACEUMLAUTS(const QString &text)
{
    static const std::pair<QChar, QLatin1StringView> kPairs[] = {
        {u'ä', QLatin1StringView("ae")}, {u'ö', QLatin1StringView("oe")}, {u'ü', QLatin1StringView("ue")},
        {u'Ä', QLatin1StringView("Ae")}, {u'Ö', QLatin1StringView("Oe")}, {u'Ü', QLatin1StringView("Ue")},
        {u'ß', QLatin1StringView("ss")},
    };
    QString result = text;
    for (const auto &[umlaut, spelling] : kPairs)
        result.replace(umlaut, spelling);
    return result;
}
