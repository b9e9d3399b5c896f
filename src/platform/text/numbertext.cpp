#include "platform/text/numbertext.h"

#include <QByteArray>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace kv {

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

double roundHalfAway(double value, int decimals)
{
    // A whole number has no digit to round away.
    if (!std::isfinite(value) || (decimals >= 0 && value == std::trunc(value)))
        return value;
    // Away from a half, scaling decides alike: below 10^9 units the scaled value is
    // off by far less than the margin, and the quotient is the double nearest the result.
    if (decimals >= 0 && decimals <= 15) {
        const double scaled = value * kPowersOfTen[decimals];
        const double fraction = std::fabs(scaled - std::trunc(scaled));
        if (std::fabs(scaled) < 1e9 && std::fabs(fraction - 0.5) > 1e-6)
            return std::round(scaled) / kPowersOfTen[decimals];
    }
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

namespace {

constexpr int kFixedTextSize = 40; // sign, 15 digits, point, 15 decimals and room

// The fixed-point text of a value already rounded to its decimals, written at the end
// of text, without a sign when it reads as zero. Below 10^15 units of the last decimal
// the units are a whole number a long long holds, and their digits are the exact ones
// Qt would print; beyond, an empty view leaves the text to Qt.
std::string_view fixedText(double rounded, int decimals, char (&text)[kFixedTextSize])
{
    if (decimals > 15 || !(std::fabs(rounded) < kPowersOfTen[15 - decimals]))
        return {};
    const long long units = std::llround(rounded * kPowersOfTen[decimals]);
    unsigned long long rest = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : units;
    char *at = std::end(text);
    for (int i = 0; i < decimals; ++i, rest /= 10)
        *--at = char('0' + rest % 10);
    if (decimals > 0)
        *--at = '.';
    do {
        *--at = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (units < 0)
        *--at = '-';
    return std::string_view(at, size_t(std::end(text) - at));
}

} // namespace

QString formatNumber(double value, int decimals, bool groupThousands)
{
    if (decimals < 0)
        decimals = 0;
    const double rounded = roundHalfAway(value, decimals);
    char buffer[kFixedTextSize];
    const std::string_view fast = fixedText(rounded, decimals, buffer);
    QString text = fast.empty() ? QString::number(rounded, 'f', decimals)
                                : QString::fromLatin1(fast.data(), qsizetype(fast.size()));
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

bool writeXbaseStr(double value, int length, int decimals, char *out)
{
    if (length <= 0)
        return true;
    if (decimals < 0)
        decimals = 0;
    // Field values are written by the thousand: the digits go straight into the
    // field where they are exact, without a text of their own.
    char buffer[kFixedTextSize];
    std::string_view digits = fixedText(roundHalfAway(value, decimals), decimals, buffer);
    QByteArray slow;
    if (digits.empty()) {
        slow = formatNumber(value, decimals).toLatin1();
        digits = std::string_view(slow.constData(), size_t(slow.size()));
    }
    if (qsizetype(digits.size()) > length) {
        std::memset(out, '*', size_t(length));
        return false;
    }
    const size_t padding = size_t(length) - digits.size();
    std::memset(out, ' ', padding);
    std::memcpy(out + padding, digits.data(), digits.size());
    return true;
}

QString xbaseStr(double value, int length, int decimals)
{
    if (length <= 0)
        return {};
    QVarLengthArray<char, 64> text(length);
    writeXbaseStr(value, length, decimals, text.data());
    return QString::fromLatin1(text.data(), length);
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
