/*
 * Checks the control-character helpers. isControl agrees with Qt's Other_Control category for
 * every code point. withControlsShown writes controls as escapes. shownBounded cuts a text to its
 * first 200 characters and names the full length.
 */
#include "platform/text/controlchars.h"

#include <gtest/gtest.h>

TEST(ControlChars, AreExactlyUnicodesControlCategory)
{
    // The loop covers all 0x110000 code points, and ASSERT stops at the first mismatch instead of
    // reporting thousands.
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch)
        ASSERT_EQ(kv::isControl(ch), QChar::category(ch) == QChar::Other_Control) << std::hex << unsigned(ch);
}

TEST(ControlChars, AreShownAsEscapes)
{
    struct Case { QString text; QString shown; };
    // Tab, CR and LF get letter escapes, and other controls get a two-digit hex escape.
    const Case cases[] = {
        {QStringLiteral("Wohnbaufläche 10100"), QStringLiteral("Wohnbaufläche 10100")},
        {QStringLiteral("a\r\nb\tc"), QStringLiteral("a\\r\\nb\\tc")},
        {QString::fromUtf16(u"x\u001b\u007f\u0085y"), QStringLiteral("x\\x1b\\x7f\\x85y")},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kv::withControlsShown(c.text), c.shown) << c.text.toStdString();
}

TEST(ControlChars, AnOutsideTextIsShownUpToItsFirstTwoHundredCharactersWithItsLengthNamed)
{
    const QString a200(200, u'a');
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    struct Case { QString text; QString shown; };
    const Case cases[] = {
        {QStringLiteral("PLAN1"), QStringLiteral("PLAN1")},
        {a200, a200},
        {a200 + u'b', a200 + QStringLiteral("… (201 Zeichen)")},
        // Control characters inside the cut are shown as escapes, those beyond it only counted.
        {QString(199, u'a') + QStringLiteral("\n\n\n"), QString(199, u'a') + QStringLiteral("\\n… (202 Zeichen)")},
        // A character beyond the first plane is one, and is never split.
        {QString(199, u'a') + emoji + emoji, QString(199, u'a') + emoji + QStringLiteral("… (201 Zeichen)")},
        {emoji.repeated(200), emoji.repeated(200)},
        {QString(10 * 1024 * 1024, u'X'), QString(200, u'X') + QStringLiteral("… (10485760 Zeichen)")},
    };
    // The named length counts characters, not UTF-16 units. 199 a's and three newlines make 202,
    // and each emoji counts once.
    for (const Case &c : cases)
        EXPECT_EQ(kv::shownBounded(c.text), c.shown) << c.text.left(300).toStdString();
}
