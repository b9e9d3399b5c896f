#include "platform/text/numbertext.h"

#include <cmath>

namespace kv {

double roundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    // The nudge of a few ulps lets values whose decimal text ends in 5 round up
    // although their binary approximation lies just below the half.
    const double scaled = value * scale * (1.0 + 4 * 2.220446049250313e-16);
    return std::round(scaled) / scale;
}

QString formatNumber(double value, int decimals, bool groupThousands)
{
    if (decimals < 0)
        decimals = 0;
    QString text = QString::number(roundHalfAway(value, decimals), 'f', decimals);
    // A value that rounds to zero prints without its sign ("-0.00" reads as "0.00").
    bool negative = text.startsWith(u'-');
    if (negative) {
        bool allZero = true;
        for (QChar c : QStringView(text).sliced(1)) {
            if (c != u'0' && c != u'.')
                allZero = false;
        }
        if (allZero) {
            text.remove(0, 1);
            negative = false;
        }
    }
    if (!groupThousands)
        return text;
    const qsizetype start = negative ? 1 : 0;
    qsizetype point = text.indexOf(u'.');
    if (point < 0)
        point = text.size();
    for (qsizetype pos = point - 3; pos > start; pos -= 3)
        text.insert(pos, u',');
    return text;
}

std::optional<double> parseNumber(QStringView text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (QChar c : text.trimmed()) {
        if (c != u',')
            cleaned.append(c);
    }
    if (cleaned.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = cleaned.toDouble(&ok); // QString::toDouble is locale-independent
    if (!ok)
        return std::nullopt;
    return value;
}

QString xbaseStr(double value, int length, int decimals)
{
    if (length <= 0)
        return {};
    if (decimals < 0)
        decimals = 0;
    const QString digits = formatNumber(value, decimals);
    if (digits.size() > length)
        return QString(length, u'*');
    return digits.rightJustified(length, u' ');
}

} // namespace kv
