#include "xbase/fieldvalue.h"

#include "tablefixture.h"

#include <QDateTime>

#include <cmath>
#include <string_view>

using namespace xbase;
using namespace std::string_view_literals;
using xbasetest::errorOf;

namespace {

struct NumberCase
{
    std::string_view text;
    double expected;
};

TEST(FieldValue, NumbersFromStoredText)
{
    const NumberCase cases[] = {
        {"        ", 0}, {"", 0}, {"    5.51", 5.51}, {"  -12.25", -12.25},
        {"1.234567890123460000", 1.23456789012346}, {"   87", 87}, {"  -0.00", 0}, {"+3", 3}, {"1999.1", 1999.1},
        {"12345678901234567890", 12345678901234567890.0}, {"0.000000000000000000000001", 1e-24}, {"1e3", 1000},
        {"*****", 0}, {"12a", 0}, {"   .", 0}, {"-", 0}, {"0.1", 0.1}, {"2.675", 2.675},
        // Blanks and zero bytes end a number; anything after them makes it unreadable.
        {"5.", 5}, {" .5", 0.5}, {"-0.5", -0.5}, {"1 2", 0}, {"- 5", 0}, {"12.5.", 0}, {"  7\0\0"sv, 7},
        {"\0 5"sv, 0}, {"-1e2", -100},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const double value = numberFromBytes(c.text.data(), int(c.text.size()));
        EXPECT_EQ(value, c.expected);
        EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero";
    }
}

// Text is trimmed on its bytes, 32 and 8 at a time from the end, before it is
// decoded: only blanks go, never zero bytes or blanks in front.
TEST(FieldValue, TrimmedTextFromBytes)
{
    const struct
    {
        QByteArray bytes;
        int kept;
    } cases[] = {
        {"", 0}, {" ", 0}, {QByteArray(8, ' '), 0}, {QByteArray(220, ' '), 0}, {"a", 1}, {"a       ", 1},
        {"a        ", 1}, {"       a", 8}, {"        a", 9}, {"Ma\xDF   ", 3}, {" a ", 2}, {QByteArray("a\0  ", 4), 2},
        {QByteArray("\0\0\0\0\0\0\0\0", 8), 8}, {"a b             ", 3}, {"a" + QByteArray(219, ' '), 1},
        {QByteArray(16, 'x') + QByteArray(7, ' '), 16}, {QByteArray(31, ' ') + 'x' + QByteArray(64, ' '), 32},
        {QByteArray(33, 'x') + QByteArray(95, ' '), 33},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(lengthWithoutTrailingBlanks(c.bytes.constData(), c.bytes.size()), c.kept);
        const QString trimmed = trimmedTextFromBytes(c.bytes.constData(), c.bytes.size(), kv::CodePage::Cp1252);
        EXPECT_EQ(trimmed, withoutTrailingBlanks(kv::decode(c.bytes)));
        EXPECT_EQ(trimmed.size(), c.kept);
    }
}

TEST(FieldValue, DatesAndLogicals)
{
    EXPECT_EQ(dateFromBytes("19960813", 8), QDate(1996, 8, 13));
    EXPECT_TRUE(dateFromBytes("        ", 8).isNull());
    EXPECT_TRUE(dateFromBytes("20240231", 8).isNull()) << "not a real date";
    EXPECT_TRUE(dateFromBytes("1996", 4).isNull()) << "too short";
    EXPECT_TRUE(dateFromBytes("1996 813", 8).isNull()) << "a blank among the digits";
    EXPECT_TRUE(dateFromBytes("00000000", 8).isNull());
    EXPECT_EQ(dateFromBytes("20240229", 8), QDate(2024, 2, 29));
    for (const char *yes : {"T", "t", "Y", "y"})
        EXPECT_TRUE(logicalFromBytes(yes, 1)) << yes;
    for (const char *no : {"F", "f", "N", "n", "?", " "})
        EXPECT_FALSE(logicalFromBytes(no, 1)) << no;
}

TEST(FieldValue, VisualFoxProBinaryTypes)
{
    const FieldDef integer("I1", 'I', 4);
    EXPECT_EQ(valueFromBytes(integer, "\x4E\x00\x00\x00", kv::CodePage::Cp1252), QVariant(78));
    EXPECT_EQ(valueFromBytes(integer, "\xFF\xFF\xFF\xFF", kv::CodePage::Cp1252), QVariant(-1));

    const FieldDef currency("Y1", 'Y', 8, 4);
    const char money[8] = {'\xB0', '\xBF', '\x02', 0, 0, 0, 0, 0}; // 180144 = 18.0144
    EXPECT_DOUBLE_EQ(valueFromBytes(currency, money, kv::CodePage::Cp1252).toDouble(), 18.0144);

    const FieldDef stamp("T1", 'T', 8);
    // Julian day 2453846 is 2006-04-20; 62 024 999 ms is 17:13:44.999.
    const char when[8] = {'\x56', '\x71', '\x25', '\x00', '\x27', '\x6D', '\xB2', '\x03'};
    EXPECT_EQ(valueFromBytes(stamp, when, kv::CodePage::Cp1252).toDateTime(),
              QDateTime(QDate(2006, 4, 20), QTime(17, 13, 44, 999), Qt::UTC));
    const char zero[8] = {};
    EXPECT_TRUE(valueFromBytes(stamp, zero, kv::CodePage::Cp1252).toDateTime().isNull());
}

TEST(FieldValue, WritesEachTypeAndCutsLongText)
{
    struct Case
    {
        FieldDef field;
        QVariant value;
        const char *bytes;
    };
    const Case cases[] = {
        {FieldDef("NAME", 'C', 5), QStringLiteral("Maß"), "Ma\xDF  "},
        {FieldDef("NAME", 'C', 3), QStringLiteral("Wohngebiet"), "Woh"},
        {FieldDef("FLAECHE", 'N', 12, 2), 1234.5, "     1234.50"},
        {FieldDef("FLAECHE", 'N', 12, 2), 2.675, "        2.68"},
        {FieldDef("WERT1", 'N', 3, 0), -1, " -1"},
        {FieldDef("P_NR", 'N', 8, 0), qint64(1018), "    1018"},
        {FieldDef("F", 'F', 6, 1), -0.04, "   0.0"},
        {FieldDef("DATUM", 'D', 8), QDate(2026, 12, 14), "20261214"},
        {FieldDef("DATUM", 'D', 8), QDate(), "        "},
        {FieldDef("OK", 'L', 1), true, "T"},
        {FieldDef("OK", 'L', 1), false, "F"},
        {FieldDef("ID", 'I', 4), 6, "\x06\x00\x00\x00"},
        {FieldDef("ID", 'I', 4), qint64(-2), "\xFE\xFF\xFF\xFF"},
        {FieldDef("ID", 'I', 4), 2147483647.0, "\xFF\xFF\xFF\x7F"},
        {FieldDef("ID", 'I', 4), qint64(-2147483648LL), "\x00\x00\x00\x80"},
    };
    for (const Case &c : cases) {
        QByteArray bytes(c.field.length, '#');
        valueToBytes(c.field, c.value, kv::CodePage::Cp1252, bytes.data(), QStringLiteral("T.DBF"));
        EXPECT_EQ(bytes, QByteArray(c.bytes, c.field.length))
            << c.field.name.toStdString() << " " << c.value.toString().toStdString();
    }
}

TEST(FieldValue, RefusesWrongTypesAndOverflow)
{
    struct Case
    {
        FieldDef field;
        QVariant value;
    };
    const Case cases[] = {
        {FieldDef("NAME", 'C', 5), 12},
        {FieldDef("NAME", 'C', 5), QVariant()},
        {FieldDef("NR", 'N', 5), QStringLiteral("12")},
        {FieldDef("NR", 'N', 5), true},
        {FieldDef("NR", 'N', 3), 1000},
        {FieldDef("NR", 'N', 5, 2), 123.0},
        {FieldDef("NR", 'N', 5), std::nan("")},
        {FieldDef("DATUM", 'D', 8), QStringLiteral("14.12.2026")},
        {FieldDef("OK", 'L', 1), 1},
        {FieldDef("ID", 'I', 4), 1.5},
        {FieldDef("ID", 'I', 4), 2147483648.0},
        {FieldDef("ID", 'I', 4), qint64(-2147483649LL)},
        {FieldDef("ID", 'I', 4), QStringLiteral("6")},
        {FieldDef("BETRAG", 'Y', 8, 4), 1.0},
    };
    for (const Case &c : cases) {
        QByteArray bytes(c.field.length, '#');
        const kv::Error error = errorOf([&] {
            valueToBytes(c.field, c.value, kv::CodePage::Cp1252, bytes.data(), QStringLiteral("C:\\T.DBF"));
        });
        EXPECT_EQ(error.subSystem(), QStringLiteral("BASE"));
        EXPECT_EQ(error.fileName(), QStringLiteral("C:\\T.DBF"));
        EXPECT_TRUE(error.description().contains(c.field.name)) << error.description().toStdString();
        EXPECT_EQ(bytes, QByteArray(c.field.length, '#')) << "a refused put changes nothing";
    }
}

TEST(FieldValue, MemoPointers)
{
    const FieldDef ascii("NOTE", 'M', 10);
    EXPECT_EQ(memoBlockFromBytes(ascii, "         8"), 8);
    EXPECT_EQ(memoBlockFromBytes(ascii, "          "), 0);
    EXPECT_EQ(memoBlockFromBytes(ascii, "0000000012"), 12);
    EXPECT_EQ(memoBlockFromBytes(ascii, "      x 12"), -1);
    char bytes[10];
    memoBlockToBytes(ascii, 123, bytes);
    EXPECT_EQ(QByteArray(bytes, 10), QByteArray("       123"));
    memoBlockToBytes(ascii, 0, bytes);
    EXPECT_EQ(QByteArray(bytes, 10), QByteArray(10, ' '));

    const FieldDef binary("NOTE", 'M', 4);
    memoBlockToBytes(binary, 0x0102, bytes);
    EXPECT_EQ(QByteArray(bytes, 4), QByteArray("\x02\x01\x00\x00", 4));
    EXPECT_EQ(memoBlockFromBytes(binary, bytes), 0x0102);
}

} // namespace
