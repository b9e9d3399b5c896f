// Version texts: the split at the first blank, the build date, which build
// names a pack, which date is the newer one; the edition's server folder.

#include "frame/update/updateserver.h"
#include "frame/update/versiontext.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionText, SplitsAtTheFirstBlank)
{
    EXPECT_EQ(frame::splitVersion(u"5 010102"), (frame::VersionText{"5", "010102"}));
    EXPECT_EQ(frame::splitVersion(u"7700q 010102 Beta 2"), (frame::VersionText{"7700q", "010102 Beta 2"}));
    EXPECT_EQ(frame::splitVersion(u" 010102"), (frame::VersionText{"", "010102"}));
    EXPECT_EQ(frame::splitVersion(u"5 "), (frame::VersionText{"5", ""}));
    // A text without a blank is no version.
    EXPECT_EQ(frame::splitVersion(u"5.010102"), std::nullopt);
    EXPECT_EQ(frame::splitVersion(u""), std::nullopt);
}

TEST(VersionText, ReadsTheBuildDateFromItsFirstSixDigits)
{
    const struct
    {
        const char16_t *build;
        QDate date;
    } cases[] = {
        {u"010102", QDate(2002, 1, 1)},
        {u"311201", QDate(2001, 12, 31)},
        {u"160502 Beta", QDate(2002, 5, 16)},
        {u"010109", QDate(2009, 1, 1)},
        {u"010110", QDate(1910, 1, 1)}, // "10" reads as 1910
        {u"311299", QDate(1999, 12, 31)},
        {u"000000", QDate()}, // the empty date
        {u"310202", QDate()},
        {u"01010", QDate()},
        {u"0101x2", QDate()},
        {u"1 0102", QDate()},
        {u"", QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frame::buildDate(c.build), c.date) << QString::fromUtf16(c.build).toStdString();
}

TEST(VersionText, TheRemoteBuildIsNewerOnlyWhenItsDateIsLater)
{
    const struct
    {
        const char16_t *local;
        const char16_t *remote;
        bool newer;
    } cases[] = {
        {u"311201", u"010102", true},
        {u"010102", u"010102", false},
        {u"010102", u"311201", false},
        {u"010102", u"010110", false}, // 1910 is never newer than the 2000s
        {u"000000", u"010110", true},  // the empty date is older than all
        {u"000000", u"000000", false},
        {u"010102", u"000000", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frame::isEarlierBuild(frame::buildDate(c.local), frame::buildDate(c.remote)), c.newer)
            << QString::fromUtf16(c.local).toStdString() << " / " << QString::fromUtf16(c.remote).toStdString();
}

TEST(VersionText, OnlySixDigitsNameAPack)
{
    EXPECT_TRUE(frame::isPackBuild(u"010102"));
    EXPECT_TRUE(frame::isPackBuild(u"000000"));
    for (const char16_t *build : {u"../x", u"1/2", u"01010", u"0101022", u"010102 Beta", u"01010\\", u""})
        EXPECT_FALSE(frame::isPackBuild(build)) << QString::fromUtf16(build).toStdString();
}

TEST(VersionText, TheEditionChoosesTheServerFolder)
{
    EXPECT_EQ(frame::editionFolder("pub/", "5"), "pub/korva5/");
    EXPECT_EQ(frame::editionFolder("", "7700q"), "korva7700q/");
    EXPECT_EQ(frame::editionFolder("pub/", "7700Q"), "pub/");
    EXPECT_EQ(frame::editionFolder("pub/", "6"), "pub/");
}

} // namespace
