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

// The most significant digits a double always keeps: every decimal text of up to
// 15 of them reads back as itself.
constexpr int kHeldDigits = 15;

// A decimal number as its digits and the place of its point: 0.d1d2d3... times
// ten to the power of point.
struct DecimalDigits
{
    std::string digits;
    int point = 0;
};

// The shortest decimal text that reads back as the magnitude of a finite value.
DecimalDigits shortestDigits(double value)
{
    char text[32]; // "d.dddddddddddddddde-308" at most
    const std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), std::fabs(value), std::chars_format::scientific);
    const std::string_view scientific(text, size_t(written.ptr - text));
    const size_t e = scientific.find('e');
    DecimalDigits decimal;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.')
            decimal.digits += c;
    }
    const char *exponent = scientific.data() + e + 1;
    if (*exponent == '+')
        ++exponent;
    std::from_chars(exponent, scientific.data() + scientific.size(), decimal.point);
    ++decimal.point;
    if (decimal.digits == "0")
        decimal.digits.clear();
    return decimal;
}

// Keeps the first count digits, rounded half away from zero as the digits read;
// a carry past the first digit moves the point.
void roundDigits(DecimalDigits &decimal, qsizetype count)
{
    if (count >= qsizetype(decimal.digits.size()))
        return;
    const bool up = count >= 0 && decimal.digits[size_t(count)] >= '5';
    decimal.digits.resize(size_t(std::max<qsizetype>(count, 0)));
    if (!up)
        return;
    auto digit = decimal.digits.rbegin();
    for (; digit != decimal.digits.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit != decimal.digits.rend()) {
        ++*digit;
        return;
    }
    decimal.digits.insert(decimal.digits.begin(), '1');
    ++decimal.point;
}

// The value the digits read as, with the sign of sign.
double valueOf(const DecimalDigits &decimal, double sign)
{
    if (decimal.digits.find_first_not_of('0') == std::string::npos)
        return std::copysign(0.0, sign);
    const std::string text = decimal.digits + 'e' + std::to_string(decimal.point - qsizetype(decimal.digits.size()));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::copysign(value, sign);
}

// The fixed-point text of a finite value as its decimal text reads, cut to the
// digits a double holds: the shortest text that reads back as the value,
// rounded half away from zero at the last decimal or, where the text would show
// more than 15 significant digits, at the 15th, the places after it zeros.
// Without a sign when it reads as zero.
std::string heldText(double value, int decimals)
{
    DecimalDigits decimal = shortestDigits(value);
    roundDigits(decimal, std::min<qsizetype>(qsizetype(decimal.point) + decimals, kHeldDigits));
    const auto digitAt = [&](qsizetype place) {
        return place >= 0 && place < qsizetype(decimal.digits.size()) ? decimal.digits[size_t(place)] : '0';
    };
    std::string text;
    if (value < 0 && decimal.digits.find_first_not_of('0') != std::string::npos)
        text += '-';
    if (decimal.point <= 0)
        text += '0';
    for (qsizetype place = 0; place < decimal.point; ++place)
        text += digitAt(place);
    if (decimals > 0)
        text += '.';
    for (qsizetype place = decimal.point; place < qsizetype(decimal.point) + decimals; ++place)
        text += digitAt(place);
    return text;
}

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
    DecimalDigits decimal = shortestDigits(value);
    const qsizetype kept = qsizetype(decimal.point) + decimals; // digits before the rounding place
    if (kept >= qsizetype(decimal.digits.size()))
        return value;
    roundDigits(decimal, kept);
    return valueOf(decimal, value);
}

double heldValue(double value)
{
    if (!std::isfinite(value))
        return value;
    DecimalDigits decimal = shortestDigits(value);
    if (qsizetype(decimal.digits.size()) <= kHeldDigits)
        return value;
    roundDigits(decimal, kHeldDigits);
    return valueOf(decimal, value);
}

namespace {

constexpr int kFixedTextSize = 40; // sign, 15 digits, point, 15 decimals and room

// The fixed-point text of a value already rounded to its decimals, written at the end
// of text, without a sign when it reads as zero. Below 10^15 units of the last decimal
// the units are a whole number a long long holds, and their digits are the ones the
// decimal text has; beyond, an empty view leaves the text to heldText.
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

// The fixed-point text of a value at its decimals (heldText), without a sign when
// it reads as zero; infinities and NaN as Qt spells them. Numbers whose text has
// at most 15 digits, nearly all, take the quick way and leave slow unused.
std::string_view numberText(double value, int decimals, char (&buffer)[kFixedTextSize], std::string &slow)
{
    if (!std::isfinite(value)) {
        slow = QByteArray::number(value, 'f', decimals).toStdString();
        return slow;
    }
    const std::string_view quick = fixedText(roundHalfAway(value, decimals), decimals, buffer);
    if (!quick.empty())
        return quick;
    slow = heldText(value, decimals);
    return slow;
}

} // namespace

QString formatNumber(double value, int decimals, bool groupThousands)
{
    if (decimals < 0)
        decimals = 0;
    char buffer[kFixedTextSize];
    std::string slow;
    const std::string_view digits = numberText(value, decimals, buffer, slow);
    QString text = QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    if (!groupThousands)
        return text;
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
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
    // field, without a text of their own.
    char buffer[kFixedTextSize];
    std::string slow;
    const std::string_view digits = numberText(value, decimals, buffer, slow);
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
