/*
 * Table-driven checks of three settings helpers. frame::siblingFolder swaps a path component named
 * DBK for another name, and NORMALIZEDIRPATH completes a drive and trailing backslash against a
 * mapped current drive. GETVER and GETVERSION read a version file from the SYS folder.
 */
#include "settings/folders.h"
#include "settings/normalizedirpath.h"
#include "settings/version.h"

#include "settingsfixture.h"

#include "platform/winpath/winpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct SiblingRow
{
    const char *workFolder;
    const char *name;
    const char *sibling;
};

// Gives each parameter row a readable name in failure output.
void PrintTo(const SiblingRow &row, std::ostream *os)
{
    *os << row.workFolder << " -> " << row.name;
}

class SiblingFolderTest : public ::testing::TestWithParam<SiblingRow>
{
};

TEST_P(SiblingFolderTest, ReplacesTheLastFolderNamedDbk)
{
    const SiblingRow row = GetParam();
    EXPECT_EQ(frame::siblingFolder(QString::fromLatin1(row.workFolder), QString::fromLatin1(row.name)),
              QString::fromLatin1(row.sibling));
}

// One row per layout: only a whole component equal to DBK in any case counts, so DBK5 stays
// unchanged. Of two, the last is replaced, and one that is not last is still replaced when it is
// the only match, as in C:\DBK\KORVANEL\. A missing trailing backslash stays missing.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SiblingFolderTest,
    ::testing::Values(SiblingRow{"C:\\ZONARA\\DBK\\", "SYS", "C:\\ZONARA\\SYS\\"},
                      SiblingRow{"C:\\ZONARA\\DBK\\", "DGM", "C:\\ZONARA\\DGM\\"},
                      SiblingRow{"c:\\kor\\dbk\\", "SYS", "c:\\kor\\SYS\\"},
                      SiblingRow{"C:\\KOR\\DBK\\", "PRG", "C:\\KOR\\PRG\\"},
                      SiblingRow{"C:\\DBK\\KOR\\DBK\\", "SYS", "C:\\DBK\\KOR\\SYS\\"},
                      SiblingRow{"C:\\DBK\\KORVANEL\\", "SYS", "C:\\SYS\\KORVANEL\\"},
                      SiblingRow{"C:\\ZONARA\\DBK5\\", "SYS", "C:\\ZONARA\\DBK5\\"},
                      SiblingRow{"C:\\ZONARA\\DBK", "MNU", "C:\\ZONARA\\MNU"}));

struct NormalizeRow
{
    const char *path;
    const char *normalized;
};

void PrintTo(const NormalizeRow &row, std::ostream *os)
{
    *os << '"' << row.path << '"';
}

class NormalizeDirPathTest : public ::testing::TestWithParam<NormalizeRow>
{
protected:
    // D: is mapped to a temporary folder and made current with D:\Sub, so a relative path like
    // Daten must give D:\Daten\, not D:\Sub\Daten\.
    void SetUp() override
    {
        // D: is current, with a current folder of its own that must not count.
        winpath::Environment &environment = winpath::Environment::instance();
        ASSERT_TRUE(QDir().mkpath(drive.path() + QStringLiteral("/Sub")));
        environment.mapDrive(u'D', drive.path());
        ASSERT_TRUE(environment.setCurrentDir(QStringLiteral("D:\\Sub")));
    }

    testsupport::TempPrefix prefix;
    QTemporaryDir drive;
};

TEST_P(NormalizeDirPathTest, GivesDriveAndTrailingBackslash)
{
    const NormalizeRow row = GetParam();
    EXPECT_EQ(NORMALIZEDIRPATH(QString::fromLatin1(row.path)), QString::fromLatin1(row.normalized));
}

// Both "" and "\" give D:\, and a path that already names a drive keeps it, as with E:\.
INSTANTIATE_TEST_SUITE_P(
    Paths, NormalizeDirPathTest,
    ::testing::Values(NormalizeRow{"C:\\Daten\\", "C:\\Daten\\"}, NormalizeRow{"C:\\Projekte", "C:\\Projekte\\"},
                      NormalizeRow{"\\Daten", "D:\\Daten\\"}, NormalizeRow{"Daten", "D:\\Daten\\"},
                      NormalizeRow{"Daten\\Plan\\", "D:\\Daten\\Plan\\"}, NormalizeRow{"", "D:\\"},
                      NormalizeRow{"\\", "D:\\"}, NormalizeRow{"E:\\", "E:\\"}));

// The installation ships a VERSION.DAT; these cases write their own or none.
class VersionTest : public SettingsTest
{
protected:
    // Removes the shipped file after the base SetUp, so each case starts with none.
    void SetUp() override
    {
        SettingsTest::SetUp();
        QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT")));
    }
};

// 12 + 38 + 30 = 80 bytes. Only the first 50 are read, which drops the X's, and the surrounding
// blanks are trimmed.
TEST_F(VersionTest, OnlyTheFirstFiftyBytesCountAndBlanksGo)
{
    // 80 bytes: the version, blanks, and text past byte 50 that must not appear.
    const QByteArray content = QByteArray("  5.0 140306") + QByteArray(38, ' ') + QByteArray(30, 'X');
    ASSERT_EQ(content.size(), 80);
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), content);
    EXPECT_EQ(GETVER(), QStringLiteral("5.0 140306"));
}

// Lower-case file name, lower-case work folder without its trailing backslash, and a CRLF line end
// that must not reach the result.
TEST_F(VersionTest, LineEndAndLetterCaseOfTheFileName)
{
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\version.dat"), "5.1 010427\r\n");
    globals().workFolder = QStringLiteral("c:\\zonara\\dbk");
    EXPECT_EQ(GETVER(), QStringLiteral("5.1 010427"));
}

TEST_F(VersionTest, MissingFileGivesEmptyText)
{
    EXPECT_EQ(GETVER(), QString());
    EXPECT_EQ(GETVERSION(), QString());
    // A work folder on a drive without mapping is no error either.
    globals().workFolder = QStringLiteral("Q:\\ZONARA\\DBK\\");
    EXPECT_EQ(GETVER(), QString());
}

// GETVERSION follows gcSYSPath, while GETVER keeps reading the default SYS folder, so the two
// differ here.
TEST_F(VersionTest, GetVersionReadsTheSysFolderOfTheSettings)
{
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5.0 140306");
    prefix.writeFile(QStringLiteral("C:\\OTHER\\SYS\\VERSION.DAT"), "4.2 311299");
    globals().gcSYSPath = QStringLiteral("C:\\OTHER\\SYS\\");
    EXPECT_EQ(GETVERSION(), QStringLiteral("4.2 311299"));
    EXPECT_EQ(GETVER(), QStringLiteral("5.0 140306"));
}

} // namespace
