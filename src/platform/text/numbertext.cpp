#include "platform/text/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace kv {

double roundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // Rounds the shortest decimal text that reads back as the value, digit by digit:
    // 2.675 rounds up although its binary value lies just below the half, and no
    // scaling error can move a large number (9999999999999.99 stays as it is).
    char text[400]; // the longest fixed-point text of a double has 327 characters
    const std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), std::fabs(value), std::chars_format::fixed);
    const std::string_view fixed(text, written.ptr - text);
    const std::size_t point = std::min(fixed.find('.'), fixed.size());
    std::string digits(fixed.substr(0, point));
    if (point < fixed.size())
        digits += fixed.substr(point + 1);
    const qsizetype kept = qsizetype(point) + decimals; // digits before the rounding place
    if (kept >= qsizetype(digits.size()))
        return value;

    const bool up = kept >= 0 && digits[size_t(kept)] >= '5';
    digits.resize(size_t(std::max<qsizetype>(kept, 0)));
    if (up) {
        auto digit = digits.rbegin();
        for (; digit != digits.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit == digits.rend())
            digits.insert(digits.begin(), '1');
        else
            ++*digit;
    }
    if (digits.empty())
        return std::copysign(0.0, value);
    digits += 'e' + std::to_string(-decimals);
    double rounded = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
    return std::copysign(rounded, value);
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

int leadingInt(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        negative = text[pos++] == u'-';
    // Too many digits give the nearest whole number an int can hold.
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 number = 0;
    for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos)
        number = qMin(number * 10 + (text[pos].unicode() - u'0'), kLimit);
    number = negative ? -number : number;
    return int(qBound(qint64(std::numeric_limits<int>::min()), number, qint64(std::numeric_limits<int>::max())));
}

} // namespace kv
