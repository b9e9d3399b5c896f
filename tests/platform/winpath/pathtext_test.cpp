#include "platform/winpath/winpath.h"

#include <gtest/gtest.h>

TEST(PathText, Normalize)
{
    struct Case { const char *in; const char *out; };
    const Case cases[] = {
        {"C:\\ZONARA\\DBK\\", "C:\\ZONARA\\DBK\\"},
        {"c:/zonara/dbk/x.dbf", "C:\\zonara\\dbk\\x.dbf"},
        {"C:\\ZONARA\\DBK\\..\\SYS", "C:\\ZONARA\\SYS"},
        {"C:\\ZONARA\\.\\DBK\\\\X.DBF", "C:\\ZONARA\\DBK\\X.DBF"},
        {"C:\\..\\..\\ETC", "C:\\ETC"},
        {"C:\\ZONARA\\..\\..\\..", "C:\\"},
        {"\\Daten\\..\\..", "\\"},
        {"..\\SYS", "..\\SYS"},
        {"Daten", "Daten"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(winpath::normalize(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(PathText, PartsOfAPath)
{
    EXPECT_EQ(winpath::fileName(u"C:\\ZONARA\\DBK\\PROJEKTE.DBF"), QStringLiteral("PROJEKTE.DBF"));
    EXPECT_EQ(winpath::folderOf(u"C:\\ZONARA\\DBK\\PROJEKTE.DBF"), QStringLiteral("C:\\ZONARA\\DBK\\"));
    EXPECT_EQ(winpath::fileName(u"C:X.DBF"), QStringLiteral("X.DBF"));
    EXPECT_EQ(winpath::join(u"C:\\ZONARA", u"DBK"), QStringLiteral("C:\\ZONARA\\DBK"));
    EXPECT_EQ(winpath::join(u"C:\\ZONARA\\", u"\\DBK"), QStringLiteral("C:\\ZONARA\\DBK"));
    EXPECT_EQ(winpath::withTrailingBackslash(u"C:\\ZONARA\\\\"), QStringLiteral("C:\\ZONARA\\"));
    EXPECT_TRUE(winpath::isAbsolute(u"c:\\x"));
    EXPECT_FALSE(winpath::isAbsolute(u"c:x"));
    EXPECT_EQ(winpath::driveOf(u"d:\\x"), QChar(u'D'));
    // The extension is the last component's, from its last dot.
    EXPECT_EQ(winpath::withoutExtension(u"C:\\J.DOE\\X.V2.PED"), QStringLiteral("C:\\J.DOE\\X.V2"));
    EXPECT_EQ(winpath::withoutExtension(u"C:\\J.DOE\\PROJEKTE"), QStringLiteral("C:\\J.DOE\\PROJEKTE"));
    EXPECT_EQ(winpath::withoutExtension(u"C:X.ped"), QStringLiteral("C:X"));
}

TEST(PathText, DosMasks)
{
    struct Case { const char *name; const char *mask; bool match; };
    const Case cases[] = {
        {"plan.dwg", "*.DWG", true},
        {"PLAN.DWG", "*.dwg", true},
        {"plan.dwgx", "*.DWG", false},
        {"plan.bak", "*.DWG", false},
        {"a", "?", true},
        {"ab", "?", false},
        {"anything", "*.*", true},
        {"noext", "*.*", true},
        {"noext", "NOEXT.*", true},
        {"PROJEKTE.CDX", "*.CDX", true},
        {"x.dbf.bak", "*.DBF", false},
        {"fl_plan1.dbf", "FL_*.DBF", true},
        {"Ä1.txt", "ä?.TXT", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(winpath::matchesMask(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.match)
            << c.name << " ~ " << c.mask;
}
