/*
 * Turns field values into whole-unit integer amounts and back into decimal text. amountUnits
 * scales and rounds into ±2^53 units, and addAmounts saturates sums. writeAmountText builds the
 * digits backwards into a caller's buffer, which amountText and shiftedAmountText wrap through
 * decimalText.
 */
#include "balances/services/amounttext.h"

#include "platform/text/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace balances {

namespace {

// 2^53 is the largest magnitude up to which a double holds every integer exactly.
constexpr qint64 kLargestAmount = qint64(1) << 53;
constexpr int kMaxDecimals = 40;

QString decimalText(qint64 units, int decimals)
{
    char16_t buffer[kAmountTextCapacity];
    char16_t *end = buffer + kAmountTextCapacity;
    const char16_t *begin = writeAmountText(end, units, decimals);
    return QString(reinterpret_cast<const QChar *>(begin), end - begin);
}

} // namespace

qint64 amountUnits(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    // For example, value 12.5 with decimals 2 gives scale 100 and units 1250.
    double units = std::round(value * scale);
    // Near a half the binary value may lie on the wrong side of it: round as the decimal text reads.
    if (std::fabs(std::fabs(value * scale - units) - 0.5) < 1e-6)
        units = std::round(kv::roundHalfAway(value, decimals) * scale);
    // Infinity gives ±2^53; NaN is neither greater nor less than 0, so it gives 0.
    if (!std::isfinite(units))
        return units > 0 ? kLargestAmount : (units < 0 ? -kLargestAmount : 0);
    return qint64(std::clamp(units, -double(kLargestAmount), double(kLargestAmount)));
}

qint64 addAmounts(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // Overflow needs both operands to have the same sign, so the sign of a picks the limit.
    if (__builtin_add_overflow(a, b, &sum))
        return a < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return sum;
}

QString amountText(qint64 units, int decimals)
{
    return decimalText(units, decimals);
}

char16_t *writeAmountText(char16_t *end, qint64 units, int decimals)
{
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    char16_t *at = end;
    // Negating through quint64 keeps the lowest qint64 from overflowing.
    quint64 magnitude = units < 0 ? quint64(0) - quint64(units) : quint64(units);
    int written = 0;
    // Example with units 5 and decimals 2: the loop writes '5', then '0', then '.' and '0', which
    // gives "0.05".
    do {
        if (written == decimals && decimals > 0)
            *--at = u'.';
        *--at = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
        ++written;
    } while (magnitude != 0 || written <= decimals);
    if (units < 0)
        *--at = u'-';
    return at;
}

QString shiftedAmountText(qint64 units, int decimals, int shift)
{
    // The shift is folded into the decimals. For example, units 250000 with decimals 2 and shift 4
    // read "0.250000", which is trimmed to "0.25".
    QString text = decimalText(units, std::max(decimals, 0) + std::max(shift, 0));
    if (!text.contains(u'.'))
        return text;
    qsizetype end = text.size();
    while (text.at(end - 1) == u'0')
        --end;
    if (text.at(end - 1) == u'.')
        --end;
    text.truncate(end);
    return text == u"-0" ? QStringLiteral("0") : text;
}

} // namespace balances
