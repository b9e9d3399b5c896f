#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// Fixed-point text with "." as decimal separator, whatever the locale; with
// groupThousands, "," separates groups of three digits ("1,234.50"). The digits
// are the decimal text of the value, rounded half away from zero at the last
// decimal; a double holds no more than 15 significant digits, so the places
// after the 15th are zeros (123456789.123 to 10 decimals: "123456789.1230000000").
QString formatNumber(double value, int decimals, bool groupThousands = false);

// Reads a number written with "." as decimal separator; "," thousands separators
// are skipped. Empty or malformed text gives no value.
std::optional<double> parseNumber(QStringView text);

// The xBase STR(n, len, dec): the digits of formatNumber right-aligned in len
// characters; len asterisks when the number does not fit.
QString xbaseStr(double value, int length = 10, int decimals = 0);

// The same text as length Latin-1 bytes at out, as a field holds it; false,
// with all of them "*", when the number does not fit.
bool writeXbaseStr(double value, int length, int decimals, char *out);

// Rounds half away from zero to the given decimals, as the decimal text reads
// (2.675 rounds to 2.68 although its binary value lies just below).
double roundHalfAway(double value, int decimals);

// The value its decimal text of at most 15 significant digits reads as: the
// shortest text that reads back as the value, rounded half away from zero at
// the 15th digit (0.1 + 0.2 gives 0.3). A value of 15 digits or fewer stays.
double heldValue(double value);

// The whole number at the front of a text, as Windows reads profile numbers
// and xBase's VAL reads whole numbers: blanks, a sign, the digits up to the
// first other character; 0 when there are none, the nearest int beyond its range.
int leadingInt(QStringView text);

} // namespace kv
