#pragma once

#include <QString>
#include <QtGlobal>

// Amounts of the balance tables (FLAECHE: square metres, metres or a count;
// ANZAHL) are held as whole units of their field's last decimal, so that sums
// never drift; these turn them into the texts the balances show.
namespace balances {

// The powers of ten that turn square metres into hectares and metres into kilometres.
inline constexpr int kHectareShift = 4;
inline constexpr int kKilometreShift = 3;

// A numeric field value in whole units of its last decimal (decimals 2: 12.5
// gives 1250), rounded half away from zero; held within +-2^53 units.
qint64 amountUnits(double value, int decimals);

// The sum of two amounts, held at the largest amount instead of overflowing.
qint64 addAmounts(qint64 a, qint64 b);

// An amount as a plain decimal number with its field's decimals: "." as the
// separator, no thousands separators, no blanks ("2800.00", "-0.50", "1200").
QString amountText(qint64 units, int decimals);

// The room writeAmountText needs: 19 digits, a point, a sign and up to 40 leading zeros.
inline constexpr int kAmountTextCapacity = 64;

// Writes the same text backwards into a buffer of kAmountTextCapacity
// characters that ends at end, for texts built in one allocation; returns
// where the text begins (decimals beyond 40 count as 40).
char16_t *writeAmountText(char16_t *end, qint64 units, int decimals);

// The amount divided by 10^shift, exact, without trailing zeros or a bare
// point: with shift kHectareShift 20000.00 m² give "2", 2000.00 give "0.2" and
// 25000 give "2.5".
QString shiftedAmountText(qint64 units, int decimals, int shift);

} // namespace balances
