#include "platform/text/controlchars.h"

#include <gtest/gtest.h>

TEST(ControlChars, AreExactlyUnicodesControlCategory)
{
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch)
        ASSERT_EQ(kv::isControl(ch), QChar::category(ch) == QChar::Other_Control) << std::hex << unsigned(ch);
}

TEST(ControlChars, AreShownAsEscapes)
{
    struct Case { QString text; QString shown; };
    const Case cases[] = {
        {QStringLiteral("Wohnbaufläche 10100"), QStringLiteral("Wohnbaufläche 10100")},
        {QStringLiteral("a\r\nb\tc"), QStringLiteral("a\\r\\nb\\tc")},
        {QString::fromUtf16(u"x\u001b\u007f\u0085y"), QStringLiteral("x\\x1b\\x7f\\x85y")},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kv::withControlsShown(c.text), c.shown) << c.text.toStdString();
}
