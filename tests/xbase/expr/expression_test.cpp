#include "fakerecord.h"

#include "xbase/expr/expression.h"

#include "platform/error/error.h"

#include <gtest/gtest.h>

using xbase::Expression;
using xbase::Value;
using xbase::ValueType;

namespace {

// A record shaped like the tables that use these expressions.
FakeRecord sampleRecord()
{
    return FakeRecord({
        {"CODE_NR", {'C', 20, 0}, QString("ab12").leftJustified(20)},
        {"NAME", {'C', 10, 0}, QString(" Müller").leftJustified(10)},
        {"NR", {'N', 4, 0}, 12.0},
        {"FLAECHE", {'N', 12, 2}, 1.0},
        {"WERT", {'N', 5, 2}, 2.675},
        {"D_BEARB", {'D', 8, 0}, QDate(2024, 3, 7)},
        {"LEER", {'D', 8, 0}, QDate()},
        {"USERMOD", {'L', 1, 0}, true},
        {"INFO", {'M', 10, 0}, QString("Notiz")},
        {"PARENTID", {'I', 4, 0}, 42.0},
    });
}

struct KeyCase
{
    const char *expression;
    QString value;
    int length;
};

class KeyExpressionTest : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(KeyExpressionTest, GivesTextAndKeyLength)
{
    const KeyCase &c = GetParam();
    const FakeRecord record = sampleRecord();
    const Expression expression = Expression::parse(c.expression, record);
    EXPECT_EQ(expression.type(), ValueType::Text);
    EXPECT_EQ(expression.evaluate(record).text(), c.value) << c.expression;
    EXPECT_EQ(expression.length(), c.length) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyExpressionTest,
    ::testing::Values(
        // UPPER in any letter case; ß and umlauts as Windows maps them
        KeyCase{"UPPER(CODE_NR)", QString("AB12").leftJustified(20), 20},
        KeyCase{"upper(code_nr)", QString("AB12").leftJustified(20), 20},
        KeyCase{"Upper(Name)", QString(" MÜLLER").leftJustified(10), 10},
        // STR without length takes the field's width and decimals
        KeyCase{"STR(NR)", "  12", 4},
        KeyCase{"STR(FLAECHE)", "        1.00", 12},
        KeyCase{"STR(NR,8,0)", "      12", 8},
        KeyCase{"STR(NR, 8)", "      12", 8},
        // rounding half away from zero, as the decimal text reads
        KeyCase{"STR(WERT,6,2)", "  2.68", 6},
        KeyCase{"STR(WERT,4,1)", " 2.7", 4},
        // a number too wide for the length gives asterisks
        KeyCase{"STR(NR,1)", "*", 1},
        // an expression that is not a field: width 10
        KeyCase{"STR(NR+NR)", "        24", 10},
        KeyCase{"DTOS(D_BEARB)", "20240307", 8},
        KeyCase{"DTOS(LEER)", "        ", 8},
        KeyCase{"STR(NR)+UPPER(NAME)", "  12 MÜLLER   ", 14},
        KeyCase{"LEFT(CODE_NR,3)", "ab1", 3},
        KeyCase{"SUBSTR(CODE_NR,2,2)", "b1", 2},
        KeyCase{"SUBSTR(CODE_NR,3)", QString("12").leftJustified(18), 18},
        KeyCase{"TRIM(NAME)+\"|\"", " Müller|", 11},
        KeyCase{"RTRIM(NAME)", " Müller", 10},
        KeyCase{"ALLTRIM(NAME)", "Müller", 10},
        // Clipper writes an alias before the field
        KeyCase{"FIELD->CODE_NR", QString("ab12").leftJustified(20), 20},
        KeyCase{"'A' + [B]", "AB", 2},
        // LOWER as Windows maps the letters; an integer field is 10 characters wide
        KeyCase{"LOWER(NAME)", QString(" müller").leftJustified(10), 10},
        KeyCase{"STR(PARENTID)+LOWER(CODE_NR)", QString("        42ab12").leftJustified(30), 30}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::to_string(info.index); });

struct ConditionCase
{
    const char *expression;
    bool result;
};

class ConditionTest : public ::testing::TestWithParam<ConditionCase>
{
};

TEST_P(ConditionTest, Evaluates)
{
    const ConditionCase &c = GetParam();
    const FakeRecord record = sampleRecord();
    const Expression expression = Expression::parse(c.expression, record);
    EXPECT_EQ(expression.type(), ValueType::Logical);
    EXPECT_EQ(expression.isTrue(record), c.result) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ConditionTest,
    ::testing::Values(
        ConditionCase{"FLAECHE=1", true},
        ConditionCase{"FLAECHE = 2", false},
        ConditionCase{"FLAECHE<>1", false},
        ConditionCase{"FLAECHE#2", true},
        ConditionCase{"NR >= 12 .and. NR <= 12", true},
        ConditionCase{"NR < 12 .OR. NR > 12", false},
        // "=" on text: the left side begins with the right side; "==" is exact
        ConditionCase{"CODE_NR = 'ab'", true},
        ConditionCase{"'ab' = CODE_NR", false},
        ConditionCase{"CODE_NR == 'ab12'", false},
        ConditionCase{"TRIM(CODE_NR) == 'ab12'", true},
        ConditionCase{"TRIM(UPPER(CODE_NR))==\"AB12\"", true},
        ConditionCase{"UPPER(NAME) > ' A'", true},
        ConditionCase{"UPPER(NAME) > ' M'", false}, // equal as far as the right side goes
        ConditionCase{".NOT. USERMOD", false},
        ConditionCase{".not. .NOT. USERMOD", true},
        ConditionCase{"USERMOD .AND. .F.", false},
        ConditionCase{"USERMOD .AND. (.F. .OR. .T.)", true},
        ConditionCase{"D_BEARB > LEER", true},
        ConditionCase{"DTOS(D_BEARB) >= '2024'", true},
        ConditionCase{"NR + 1 = 13", true}),
    [](const ::testing::TestParamInfo<ConditionCase> &info) { return std::to_string(info.index); });

TEST(Condition, DeletedFollowsTheRecordsMark)
{
    FakeRecord record = sampleRecord();
    const Expression live = Expression::parse(".NOT.DELETED()", record);
    EXPECT_TRUE(live.isTrue(record));
    record.setDeleted(true);
    EXPECT_FALSE(live.isTrue(record));
    EXPECT_TRUE(Expression::parse("deleted()", record).isTrue(record));
}

TEST(Condition, FollowsTheRecord)
{
    FakeRecord record = sampleRecord();
    const Expression expression = Expression::parse("FLAECHE=1", record);
    EXPECT_TRUE(expression.isTrue(record));
    record.set("FLAECHE", 3.0);
    EXPECT_FALSE(expression.isTrue(record));
    EXPECT_EQ(expression.text(), "FLAECHE=1");
}

class BadExpressionTest : public ::testing::TestWithParam<const char *>
{
};

// Expressions come from tables: whatever they hold is refused with an error
// that names the expression and the table, never run and never a crash.
TEST_P(BadExpressionTest, IsRefusedWithItsText)
{
    const FakeRecord record = sampleRecord();
    const QString text = QString::fromUtf8(GetParam());
    try {
        Expression::parse(text, record, "INDEX.DBF");
        FAIL() << GetParam();
    } catch (const kv::Error &error) {
        EXPECT_TRUE(error.description().contains(text)) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains("INDEX.DBF")) << error.description().toStdString();
        EXPECT_EQ(error.fileName(), "INDEX.DBF");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, BadExpressionTest,
    ::testing::Values("", "   ", "UPPER(NOFIELD)", "SYSTEM('rm -rf /')", "UPPER(CODE_NR", "UPPER(CODE_NR))",
                      "STR(CODE_NR)", "UPPER(NR)", "DTOS(NR)", "CODE_NR + NR", "NR = 'x'", "STR()",
                      "STR(NR,1,2,3)", "LEFT(CODE_NR)", "'offen", "CODE_NR $ 'x'", ".AND.", "NR .AND. .T.",
                      ".XOR.", "X->", "&CODE_NR", "NR -> 1", "DELETED(NR)", "LOWER(NR)"),
    [](const ::testing::TestParamInfo<const char *> &info) { return std::to_string(info.index); });

} // namespace
