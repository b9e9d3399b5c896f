/*
 * Checks the program's letter-case mapping on UTF-16 text. Upper and lower turn each letter into
 * exactly one letter, so the length stays the same. Signs without a case pass through unchanged,
 * and equalsNoCase compares letter by letter without folding ß into SS.
 */
#include "platform/text/lettercase.h"

#include <gtest/gtest.h>

TEST(LetterCase, UpperAndLowerOneLetterToOne)
{
    struct Case { const char16_t *lowerText; const char16_t *upperText; };
    const Case cases[] = {
        {u"straße", u"STRAßE"},
        {u"äöü", u"ÄÖÜ"},
        {u"ÿ", u"Ÿ"},
        {u"éèçñ", u"ÉÈÇÑ"},
        {u"šœž", u"ŠŒŽ"},
        {u"hafen city 12", u"HAFEN CITY 12"},
    };
    for (const Case &c : cases) {
        const QString lower = QString::fromUtf16(c.lowerText);
        const QString upper = QString::fromUtf16(c.upperText);
        EXPECT_EQ(kv::upper(lower), upper) << lower.toStdString();
        // The length check holds ß to itself: mapping it to SS would make STRAßE one letter longer
        // than straße.
        EXPECT_EQ(kv::upper(lower).size(), lower.size());
    }
    EXPECT_EQ(kv::lower(QStringLiteral("ÄÖÜ STRAßE Ÿ")), QStringLiteral("äöü straße ÿ"));
}

TEST(LetterCase, SignsWithoutCaseStayAsTheyAre)
{
    // µ and ÷ have no Windows-1252 upper case; Qt would map µ to a Greek letter.
    EXPECT_EQ(kv::upper(QStringLiteral("µ÷×")), QStringLiteral("µ÷×"));
    EXPECT_EQ(kv::lower(QStringLiteral("×")), QStringLiteral("×"));
}

TEST(LetterCase, EqualsNoCase)
{
    EXPECT_TRUE(kv::equalsNoCase(u"Allgemein-Größe_merken", u"ALLGEMEIN-GRÖßE_MERKEN"));
    EXPECT_FALSE(kv::equalsNoCase(u"NAME", u"NAME2"));
    EXPECT_FALSE(kv::equalsNoCase(u"STRASSE", u"STRAßE"));
}
