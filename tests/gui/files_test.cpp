/*
 * Tests INI access, the log file, the directory listing and string splitting against files placed
 * under a testsupport::TempPrefix, whose host() gives the real path behind a drive-letter path.
 * readHost reads that real file directly, so each check sees exactly the bytes on disk. The log
 * tests install a kv::FakeClock through kv::ClockScope so every timestamp is fixed. The MyDir and
 * StrArr tests are parameterized suites whose rows carry the expected results joined by "|".
 */
#include "gui/inifilespec.h"
#include "gui/kv_logfile.h"
#include "gui/mydir.h"
#include "gui/strarr.h"

#include "platform/clock/clock.h"
#include "platform/text/codepage.h"

#include "qtprinters.h"
#include "tempprefix.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray readHost(const QString &hostPath)
{
    QFile file(hostPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(IniFileSpecTest, ReadsAndWritesEntriesOfItsFile)
{
    testsupport::TempPrefix prefix;
    // The content goes through kv::encode before it is written, so the file holds the encoded text
    // with CRLF line ends, not the UTF-16 of the QString.
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"),
                     kv::encode(QStringLiteral("[System]\r\nLogging=1\r\n[Fonts]\r\nEditFont=Courier New,10\r\n")));
    // A bare name is the current folder, the work folder.
    IniFileSpec ini(QStringLiteral("zonara.ini"));
    // Compared upper-cased because the bare name is resolved against the work folder and the test
    // does not fix the case of the resolved path.
    EXPECT_EQ(ini.FileSpec().toUpper(), QStringLiteral("C:\\ZONARA\\DBK\\ZONARA.INI"));
    // Section and key differ in case from the file ("System", "Logging"), so lookups must ignore
    // case.
    EXPECT_EQ(ini.GetInt(QStringLiteral("system"), QStringLiteral("LOGGING")), 1);
    EXPECT_EQ(ini.GetString(QStringLiteral("Fonts"), QStringLiteral("EditFont")), QStringLiteral("Courier New,10"));
    // An absent section or key reads as an empty string and as 0, so absent and zero cannot be
    // told apart.
    EXPECT_EQ(ini.GetString(QStringLiteral("ACAD"), QStringLiteral("Profil")), QString());
    EXPECT_EQ(ini.GetInt(QStringLiteral("ACAD"), QStringLiteral("Profil")), 0);

    ASSERT_TRUE(ini.WriteInt(QStringLiteral("ACAD"), QStringLiteral("LoadMap"), 0));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("System"), QStringLiteral("Profil"), QStringLiteral("Österreich")));
    // A second instance, opened by full path, reads from disk: the written value reached the file,
    // survived the round trip through the file's encoding, and the rewrite kept the older
    // "Logging" entry.
    IniFileSpec again(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"));
    EXPECT_EQ(again.GetString(QStringLiteral("System"), QStringLiteral("Profil")), QStringLiteral("Österreich"));
    EXPECT_EQ(again.GetInt(QStringLiteral("System"), QStringLiteral("Logging")), 1);
}

// clockScope is declared after clock, so it is built after the clock and destroyed before it, and
// the installed clock outlives the scope.
class LogFileTest : public ::testing::Test
{
protected:
    testsupport::TempPrefix prefix;
    kv::FakeClock clock{QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9))};
    kv::ClockScope clockScope{clock};
};

TEST_F(LogFileTest, CreatedWhenMissingAndEachLineOnDiskAtOnce)
{
    const QString host = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\HOST.LOG"));
    // The second argument lets a missing log be created; the bare name resolves to the work
    // folder, as the host path above shows.
    KV_LogFile log(QStringLiteral("HOST.LOG"), true);
    ASSERT_TRUE(log.IsOpen());
    // Creating the file writes nothing into it.
    EXPECT_EQ(readHost(host), QByteArray());

    log.WriteDateTime(QStringLiteral("HOST\tStart..."));
    // Read by another reader while the log is still open.
    EXPECT_EQ(readHost(host), QByteArray("05.03.2026 07:08:09 HOST\tStart...\r\n"));

    // 61000 ms moves 07:08:09 on by 61 seconds to 07:09:10, the time the second line expects.
    clock.advance(61'000);
    log.WriteDateTime(QStringLiteral("Größe"));
    // The non-ASCII letters appear as one byte each, not as UTF-8 sequences.
    EXPECT_EQ(readHost(host), QByteArray("05.03.2026 07:08:09 HOST\tStart...\r\n"
                                         "05.03.2026 07:09:10 Gr\xF6\xDF" "e\r\n"));
    log.Close();
    EXPECT_FALSE(log.IsOpen());
    // A write after Close is dropped without reopening the file.
    log.WriteDateTime(QStringLiteral("after close"));
    EXPECT_FALSE(readHost(host).contains("after close"));
}

TEST_F(LogFileTest, EachLineCarriesTheSecondOfItsOwnClock)
{
    const QString host = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\HOST.LOG"));
    KV_LogFile log(QStringLiteral("HOST.LOG"), true);
    // Times print to the whole second: 09.400 and 09.999 both print 09, and only at 10.000 does
    // the second change.
    clock.advance(400);
    log.WriteDateTime(QStringLiteral("a")); // 07:08:09.400
    clock.advance(599);
    log.WriteDateTime(QStringLiteral("b")); // 07:08:09.999
    clock.advance(1);
    log.WriteDateTime(QStringLiteral("c")); // 07:08:10.000
    {
        // Each line takes the clock installed at the moment of writing; once this scope ends the
        // fixture clock is back, and 07:08:10 plus 2 s gives 07:08:12 for "e".
        kv::FakeClock other{QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5))};
        const kv::ClockScope scope{other};
        log.WriteDateTime(QStringLiteral("d"));
    }
    clock.advance(2'000);
    log.WriteDateTime(QStringLiteral("e"));
    EXPECT_EQ(readHost(host), QByteArray("05.03.2026 07:08:09 a\r\n05.03.2026 07:08:09 b\r\n05.03.2026 07:08:10 c\r\n"
                                         "02.01.2027 03:04:05 d\r\n05.03.2026 07:08:12 e\r\n"));
}

TEST_F(LogFileTest, AppendsToAnExistingLogAndNeverTruncates)
{
    // The existing file has a lower-case name while the log opens an upper-case path, so the name
    // match must ignore case.
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\host.log"), "old line\r\n");
    {
        // The inner block destroys the log before the file is read; the old line is kept and the
        // new one appended after it.
        KV_LogFile log(QStringLiteral("C:\\ZONARA\\DBK\\HOST.LOG"), true);
        log.WriteDateTime(QStringLiteral("new"));
    }
    EXPECT_EQ(readHost(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\host.log"))),
              QByteArray("old line\r\n05.03.2026 07:08:09 new\r\n"));
}

TEST_F(LogFileTest, WithoutCreateAMissingLogStaysClosed)
{
    // Without create, a missing log stays closed, and a later write must not bring the file into
    // being.
    KV_LogFile log(QStringLiteral("NONE.LOG"), false);
    EXPECT_FALSE(log.IsOpen());
    log.WriteDateTime(QStringLiteral("x"));
    EXPECT_FALSE(QFile::exists(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\NONE.LOG"))));
}

TEST_F(LogFileTest, UnmappedDriveLeavesTheLogClosed)
{
    // Q: has no mapping under the prefix; the test only requires that opening fails and that the
    // write after it does not abort the test.
    KV_LogFile log(QStringLiteral("Q:\\X.LOG"), true);
    EXPECT_FALSE(log.IsOpen());
    log.WriteDateTime(QStringLiteral("x"));
}

// Masks as the program passes them to the directory listing.
struct DirRow
{
    // Mask text as passed to MyDir.
    const char *mask;
    const char *names; // expected names joined by "|"
};

// Lets gtest name a failing parameter by its mask.
void PrintTo(const DirRow &row, std::ostream *os)
{
    *os << row.mask;
}

class MyDirTest : public ::testing::TestWithParam<DirRow>
{
protected:
    void SetUp() override
    {
        // Mixed case, a name without extension and a double extension test case folding, a
        // dot-less match for "*.*", and that "*.DWG" does not take "a.dwg.bak".
        for (const char *name : {"PLAN.DWG", "detail.dwg", "Karte.dxf", "ZANT14.ARX", "readme", "a.dwg.bak"})
            prefix.writeFile(QStringLiteral("C:\\ZONARA\\PRG\\") + QString::fromLatin1(name), "12345");
        // SUB.DWG is a folder whose name matches "*.DWG"; no row lists it, so folders are left
        // out.
        prefix.writeFile(QStringLiteral("C:\\ZONARA\\PRG\\SUB.DWG\\inner.dwg"), "1");
    }
    testsupport::TempPrefix prefix;
};

TEST_P(MyDirTest, ListsTheMatchingFilesSortedWithoutCase)
{
    const DirRow row = GetParam();
    QStringList names;
    for (const winpath::DirEntry &entry : MyDir(QString::fromLatin1(row.mask)))
        names.append(entry.name);
    EXPECT_EQ(names.join(u'|'), QString::fromLatin1(row.names)) << row.mask;
}

// Sorting ignores case ("a.dwg.bak" before "detail.dwg", "Karte.dxf" before "PLAN.DWG"), a missing
// folder gives an empty list, and "..\PRG" resolves from the work folder DBK to C:\ZONARA\PRG.
INSTANTIATE_TEST_SUITE_P(
    Masks, MyDirTest,
    ::testing::Values(DirRow{"C:\\ZONARA\\PRG\\*.DWG", "detail.dwg|PLAN.DWG"},
                      DirRow{"c:\\zonara\\prg\\zant14.arx", "ZANT14.ARX"},
                      DirRow{"C:\\ZONARA\\PRG\\*.*", "a.dwg.bak|detail.dwg|Karte.dxf|PLAN.DWG|readme|ZANT14.ARX"},
                      DirRow{"C:\\ZONARA\\PRG\\k*", "Karte.dxf"},
                      DirRow{"C:\\ZONARA\\PRG\\*.TIF", ""},
                      DirRow{"C:\\ZONARA\\NOWHERE\\*.*", ""},
                      DirRow{"..\\PRG\\*.arx", "ZANT14.ARX"}));

TEST(MyDirEntryTest, EachEntryHasNameSizeDateTimeAndAttributes)
{
    testsupport::TempPrefix prefix;
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\PRG\\ZANT14.ARX"), "12345");
    const QList<winpath::DirEntry> entries = MyDir(QStringLiteral("C:\\ZONARA\\PRG\\ZANT14.ARX"));
    ASSERT_EQ(entries.size(), 1);
    // 5 is the length of "12345".
    EXPECT_EQ(entries[0].size, 5);
    EXPECT_TRUE(entries[0].date.isValid());
    EXPECT_TRUE(entries[0].time.isValid());
    // A freshly written file carries the letter 'A' among its attribute letters.
    EXPECT_TRUE(entries[0].attributes.contains(u'A'));
}

struct SplitRow
{
    const char *text;
    const char *separator;
    int count;
    const char *parts; // joined by "|"
};

void PrintTo(const SplitRow &row, std::ostream *os)
{
    // Shows CR and LF as escapes, so a parameter's name stays on one line in the test output.
    const auto visible = [](const char *text) {
        return QString::fromLatin1(text).replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).toStdString();
    };
    *os << '"' << visible(row.text) << "\" / \"" << visible(row.separator) << '"';
}

class StrArrTest : public ::testing::TestWithParam<SplitRow>
{
};

TEST_P(StrArrTest, SplitsAtEverySeparator)
{
    const SplitRow row = GetParam();
    const StrArr split(QString::fromLatin1(row.text), QString::fromLatin1(row.separator));
    EXPECT_EQ(split.StrCount(), row.count);
    EXPECT_EQ(split.AStrings().join(u'|'), QString::fromLatin1(row.parts));
}

// The rows pin the edge cases: empty fields are kept and a trailing separator adds an empty last
// part ("a;;b;" gives 4), "\r\n" splits as one unit, empty text gives 0 parts, and an empty
// separator leaves the text whole as 1 part.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrArrTest,
    ::testing::Values(SplitRow{"C:\\A;C:\\B\\;D:\\C", ";", 3, "C:\\A|C:\\B\\|D:\\C"},
                      SplitRow{"P_NAME-C-60-0", "-", 4, "P_NAME|C|60|0"},
                      SplitRow{"a;;b;", ";", 4, "a||b|"},
                      SplitRow{"DBK\\*.NTX\r\nDBK\\*.CDX", "\r\n", 2, "DBK\\*.NTX|DBK\\*.CDX"},
                      SplitRow{"ohne", ";", 1, "ohne"},
                      SplitRow{"", ";", 0, ""},
                      SplitRow{"a;b", "", 1, "a;b"}));

} // namespace
