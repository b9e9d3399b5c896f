/*
 * Checks German date text and Xbase-style number text. Dates are read and written as dd.mm.yyyy,
 * and in Dtos form as yyyymmdd with blanks for no date. xbaseStr fills a fixed-width field.
 * roundHalfAway, formatNumber and heldValue are checked against rounding done on decimal digits.
 * The randomised tests use fixed seeds, so any failing case repeats on every run.
 */
#include "platform/text/germandate.h"
#include "platform/text/numbertext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

TEST(GermanDate, ReadsTextDates)
{
    struct Case { const char *text; QDate expected; };
    // In the shown cases, years 05 and 09 become 2005 and 2009, while 10 and 99 become 1910 and
    // 1999. Impossible days, other separators, three-digit years and blank fields give an invalid
    // QDate.
    const Case cases[] = {
        {"14.12.2026", QDate(2026, 12, 14)},
        {"01.02.05", QDate(2005, 2, 1)},
        {"01.02.09", QDate(2009, 2, 1)},
        {"01.02.10", QDate(1910, 2, 1)},
        {"31.12.99", QDate(1999, 12, 31)},
        {"1.2.2000", QDate(2000, 2, 1)},
        {" 24.12.2001 ", QDate(2001, 12, 24)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"29.02.2023", QDate()},
        {"31.04.2020", QDate()},
        {"00.01.2020", QDate()},
        {"12/24/2001", QDate()},
        {"24.12.201", QDate()},
        {"ab.cd.efgh", QDate()},
        {"", QDate()},
        {"  .  .    ", QDate()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kv::parseGermanDate(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(GermanDate, WritesTextAndDtos)
{
    EXPECT_EQ(kv::formatGermanDate(QDate(2005, 2, 1)), QStringLiteral("01.02.2005"));
    EXPECT_EQ(kv::formatGermanDate(QDate()), QString());
    EXPECT_EQ(kv::formatGermanDateField(QDate(2002, 12, 24)), QStringLiteral("24.12.2002"));
    // The field form keeps the dots and blanks out the digits for no date, where formatGermanDate
    // gives an empty string.
    EXPECT_EQ(kv::formatGermanDateField(QDate()), QStringLiteral("  .  .    "));
    EXPECT_EQ(kv::dateToDtos(QDate(1996, 8, 13)), QStringLiteral("19960813"));
    EXPECT_EQ(kv::dateToDtos(QDate()), QStringLiteral("        "));
    EXPECT_EQ(kv::dateFromDtos(u"19960813"), QDate(1996, 8, 13));
    EXPECT_EQ(kv::dateFromDtos(u"        "), QDate());
    // Month 13 yields an invalid date.
    EXPECT_EQ(kv::dateFromDtos(u"19961301"), QDate());
}

TEST(NumberText, XbaseStrRoundsHalfAwayAndOverflows)
{
    struct Case { double value; int len; int dec; const char *expected; };
    // Halves round away from zero, so 12.5 gives 13 and -12.5 gives -13. 2.675 and 1.005 round up
    // although their doubles lie just below the half. -0.001 gives 0.00 without a minus. A value
    // that needs more than len characters fills the field with asterisks, and so does 99999.5,
    // which rounds to 100000.
    const Case cases[] = {
        {1000, 8, 0, "    1000"},
        {12.5, 5, 0, "   13"},
        {-12.5, 5, 0, "  -13"},
        {2.675, 6, 2, "  2.68"},
        {1.005, 6, 2, "  1.01"},
        {0.125, 5, 2, " 0.13"},
        {-0.001, 6, 2, "  0.00"},
        {123456, 5, 0, "*****"},
        {99999.5, 5, 0, "*****"},
        {99999.4, 5, 0, "99999"},
        {3.14159, 10, 0, "         3"},
        {1234.5, 12, 2, "     1234.50"},
        // Large numbers keep every digit the field can hold.
        {999999999999999, 15, 0, "999999999999999"},
        {9999999999999.99, 16, 2, "9999999999999.99"},
        {10000000000000.49, 14, 0, "10000000000000"},
        {123456789.4999999, 9, 0, "123456789"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kv::xbaseStr(c.value, c.len, c.dec), QString::fromLatin1(c.expected))
            << c.value << " " << c.len << " " << c.dec;
}

// A value written with more decimals rounds as its decimal text reads, half away from
// zero: checked against the rounding done on the digits themselves.
TEST(NumberText, RoundHalfAwayRoundsTheDecimalText)
{
    std::mt19937_64 random(1215);
    std::uniform_int_distribution<qint64> digits(-99999999999, 99999999999);
    std::uniform_int_distribution<int> places(1, 6);
    for (int i = 0; i < 20000; ++i) {
        const qint64 written = digits(random);
        const int decimals = places(random);
        const int dropped = places(random);
        // The value is built from decimal text. For example, 12345 with 2 kept and 1 dropped
        // decimal is 12345e-3, which is 12.345.
        const std::string text = std::to_string(written) + "e-" + std::to_string(decimals + dropped);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);

        qint64 unit = 1;
        for (int d = 0; d < dropped; ++d)
            unit *= 10;
        // This rounds the integer digits half away from zero. With unit 10, 12345 gives
        // (12345+5)/10 = 1235, which reads back as 1235e-2 = 12.35.
        const qint64 kept = (std::llabs(written) + unit / 2) / unit * (written < 0 ? -1 : 1);
        const std::string roundedText = std::to_string(kept) + "e-" + std::to_string(decimals);
        double expected = 0;
        std::from_chars(roundedText.data(), roundedText.data() + roundedText.size(), expected);
        // The comparison is exact, so roundHalfAway must give the very double that the rounded
        // decimal text reads as.
        ASSERT_EQ(kv::roundHalfAway(value, decimals), expected) << text << " to " << decimals;
    }
}

// Where the text has at most 15 digits from the first one that is not zero, the
// digits are Qt's fixed-point text of the rounded value, over every magnitude a
// field can hold and beyond.
TEST(NumberText, FormatNumberGivesQtsDigitsOfTheRoundedValue)
{
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-4, 18);
    std::uniform_int_distribution<int> places(0, 8);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes run from about 1e-4 to 1e19.
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        const int decimals = places(random);
        QString expected = QString::number(kv::roundHalfAway(value, decimals), 'f', decimals);
        // A result that is all zeros with a minus, such as -0.00, loses the minus, matching what
        // formatNumber writes.
        if (expected.startsWith(u'-') && expected.count(u'0') + expected.count(u'.') == expected.size() - 1)
            expected.remove(0, 1);
        QString digits = expected;
        digits.remove(u'-').remove(u'.');
        while (digits.startsWith(u'0'))
            digits.remove(0, 1);
        // Texts with more than 15 significant digits are skipped here and covered by
        // DigitsBeyondWhatADoubleHoldsAreZeros.
        if (digits.size() > 15)
            continue;
        ASSERT_EQ(kv::formatNumber(value, decimals).toStdString(), expected.toStdString()) << value << " " << decimals;
    }
}

// The digits of a number typed with up to 15 significant digits, at any magnitude
// and any decimals, rounded half away from zero on the typed digits themselves.
TEST(NumberText, FormatNumberGivesTheTypedDigits)
{
    std::mt19937_64 random(75);
    for (int i = 0; i < 50000; ++i) {
        std::string digits;
        const int count = 1 + int(random() % 15);
        for (int d = 0; d < count; ++d)
            digits += char('0' + random() % 10);
        // The first digit is never zero, so count is the number of significant digits.
        digits[0] = char('1' + random() % 9);
        // For example, digits 125 with point 1 mean 0.125 × 10 = 1.25.
        int point = int(random() % 24) - 8; // the value is 0.digits times ten to this
        const int decimals = int(random() % 19);
        const bool negative = random() % 2;
        const std::string typed = (negative ? "-" : "") + digits + "e" + std::to_string(point - count);
        double value = 0;
        std::from_chars(typed.data(), typed.data() + typed.size(), value);

        // kept is the number of digits before the cut. For 1.25 to 1 decimal, kept is 2, and the
        // third digit, 5, rounds 12 up to 13, giving 1.3.
        const int kept = point + decimals;
        if (kept < int(digits.size())) {
            // A negative kept puts the cut before the first digit, so the result is zero and never
            // rounds up.
            const bool up = kept >= 0 && digits[size_t(kept)] >= '5';
            digits.resize(size_t(std::max(kept, 0)));
            int at = int(digits.size()) - 1;
            // A carry turns trailing 9s into 0s. If it passes the first digit, a 1 goes in front
            // and the point moves right. For example, 0.995 to 2 decimals becomes digits 100 with
            // point 1, which is 1.00.
            for (; up && at >= 0 && digits[size_t(at)] == '9'; --at)
                digits[size_t(at)] = '0';
            if (up && at < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else if (up) {
                ++digits[size_t(at)];
            }
        }
        const auto digitAt = [&](int place) {
            return place >= 0 && place < int(digits.size()) ? digits[size_t(place)] : '0';
        };
        // The minus appears only when some kept digit is not zero.
        std::string expected = negative && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
        // A value below one starts with 0 before the point.
        if (point <= 0)
            expected += '0';
        for (int place = 0; place < point; ++place)
            expected += digitAt(place);
        if (decimals > 0)
            expected += '.';
        for (int place = point; place < point + decimals; ++place)
            expected += digitAt(place);
        ASSERT_EQ(kv::formatNumber(value, decimals).toStdString(), expected) << typed << " to " << decimals;
    }
}

// Beyond 15 significant digits, more than a double keeps, the places are zeros.
TEST(NumberText, DigitsBeyondWhatADoubleHoldsAreZeros)
{
    struct Case { double value; int dec; const char *expected; };
    const Case cases[] = {
        {123456789.123, 10, "123456789.1230000000"},
        {-123456789.123, 10, "-123456789.1230000000"},
        {0.1, 18, "0.100000000000000000"},
        {0.1 + 0.2, 17, "0.30000000000000000"},
        {1234567.123456789, 10, "1234567.1234567900"},
        {1234567890123456.0, 0, "1234567890123460"},
        {99999999999999.99, 4, "100000000000000.0000"},
        {1e22, 0, "10000000000000000000000"},
    };
    // Beyond 15 significant digits the value is first rounded. 1234567.123456789 keeps
    // 123456789012346 as 1234567.12345679 and pads with zeros. 99999999999999.99 rounds up to
    // 100000000000000.
    for (const Case &c : cases)
        EXPECT_EQ(kv::formatNumber(c.value, c.dec).toStdString(), c.expected) << c.value << " " << c.dec;
    // The third argument groups thousands with commas.
    EXPECT_EQ(kv::formatNumber(123456789.123, 10, true), QStringLiteral("123,456,789.1230000000"));
    EXPECT_EQ(kv::formatNumber(-std::numeric_limits<double>::infinity(), 2), QStringLiteral("-inf"));
}

// The value its text of at most 15 significant digits reads as.
TEST(NumberText, HeldValueKeepsFifteenDigits)
{
    // 0.1 + 0.2 is 0.30000000000000004 as a double, and at 15 digits it is 0.3. A value whose
    // 15-digit text reads back exactly, down to 5e-324, is returned unchanged, and NaN stays NaN.
    EXPECT_EQ(kv::heldValue(0.1 + 0.2), 0.3);
    EXPECT_EQ(kv::heldValue(-(0.1 + 0.2)), -0.3);
    EXPECT_EQ(kv::heldValue(1234567.123456789), 1234567.12345679);
    EXPECT_EQ(kv::heldValue(99999999999999.99), 1e14);
    for (const double exact : {0.0, 2.675, 123456789.123, 999999999999999.0, 1e22, 5e-324, 0.1})
        EXPECT_EQ(kv::heldValue(exact), exact) << exact;
    EXPECT_TRUE(std::isnan(kv::heldValue(std::nan(""))));
}

TEST(NumberText, FormatAndParseIgnoreTheLocale)
{
    // A German default locale uses the comma as its decimal separator. Numbers must still come out
    // with a point and comma grouping, whatever the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(kv::formatNumber(1234567.891, 2), QStringLiteral("1234567.89"));
    EXPECT_EQ(kv::formatNumber(1234567.891, 2, true), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(kv::formatNumber(-1234, 0, true), QStringLiteral("-1,234"));
    EXPECT_EQ(kv::formatNumber(999, 1, true), QStringLiteral("999.0"));
    EXPECT_EQ(kv::parseNumber(u"1,234.50"), 1234.5);
    EXPECT_EQ(kv::parseNumber(u" 12.25 "), 12.25);
    // An empty text or one with trailing letters yields no number, while blanks around it and
    // grouping commas are accepted.
    EXPECT_FALSE(kv::parseNumber(u"").has_value());
    EXPECT_FALSE(kv::parseNumber(u"12a").has_value());
    // Restores the C locale so that later tests in the same process start from it.
    QLocale::setDefault(QLocale::c());
}
