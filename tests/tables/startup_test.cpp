/*
 * Tests the start-up sequence of table steps against the fixture's work folder. The first test
 * checks that a start in an emptied folder creates the register, counter and dictionary files and
 * seeds the counter. It then checks that a second start a day later leaves every byte on the drive
 * unchanged. The second test removes tables but keeps their memo or index file, and checks that
 * start-up renames each such file to a .BAK name and logs where it went. startUp brackets its
 * steps with INITGLOBALS and DESTROYGLOBALS, so it can be called twice in one test.
 */
#include "registerfixture.h"

#include "tables/chkdbfestsetz.h"
#include "tables/chkprojektdb.h"
#include "tables/chkreorg.h"
#include "tables/ensuredictionarytables.h"

#include "catalogue/services/chkupdateobjektdbs.h"

#include "settings/initglobals.h"

#include "xbase/table.h"

#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"

#include <QFile>
#include <QSysInfo>

using namespace registertest;

namespace {

// The table steps of the start, in the start's order.
void startUp()
{
    // An ASSERT in this void helper ends only startUp on failure. The calling test then goes on to
    // its own checks.
    ASSERT_TRUE(tables::ensureDictionaryTables());
    INITGLOBALS();
    CHKREORG();
    CHKDBFESTSETZ();
    CHKUPDATEOBJEKTDBS();
    ASSERT_TRUE(CHKPROJEKTDB());
    // Pairs with INITGLOBALS above, so the next startUp begins with fresh globals rather than
    // those of this run.
    DESTROYGLOBALS();
}

} // namespace

TEST_F(RegisterTest, AnEmptyWorkFolderGetsItsTablesAtTheFirstStartAndKeepsThemAtTheNext)
{
    // Ends any globals held before this test, so that startUp's INITGLOBALS runs from a clean
    // state.
    DESTROYGLOBALS();
    startUp();
    for (const QString &file : {QStringLiteral("PROJEKTE.DBF"), QStringLiteral("PROJEKTE.FPT"),
                                QStringLiteral("PROJEKTE.CDX"), QStringLiteral("AUTOINC.DBF"),
                                QStringLiteral("AUTOINC.CDX"), QStringLiteral("DATABASE.DBF"),
                                QStringLiteral("STRUCTURE.DBF"), QStringLiteral("INDEX.DBF")})
        EXPECT_TRUE(fileExists(kWork + file)) << file.toStdString();
    xbase::Table counter;
    counter.open(kWork + QStringLiteral("AUTOINC.DBF"));
    // The freshly made counter table holds exactly one record: key P_NR with the starting value
    // 1000.
    ASSERT_EQ(counter.recCount(), 1);
    EXPECT_EQ(counter.valueTrimmed(u"SEARCHKEY").toString(), QStringLiteral("P_NR"));
    EXPECT_EQ(counter.value(u"COUNTER").toInt(), 1000);
    counter.close();

    // The snapshot is compared byte for byte. The second start must neither rewrite nor add any
    // file, even with the clock moved on a day.
    const QMap<QString, QByteArray> first = driveSnapshot();
    clock.advance(86'400'000); // a day later
    startUp();
    EXPECT_EQ(driveSnapshot(), first);
}

// Files a start finds without their tables (the register's memo file, the
// counter's index) are kept aside, and the activity log names each.
TEST_F(RegisterTest, AtTheStartFilesLeftWithoutTheirTablesAreKeptAndTheActivityLogSaysWhere)
{
    DESTROYGLOBALS();
    // The INI sets Logging=1 before the start; the log file read below relies on it.
    prefix.writeFile(kWork + QStringLiteral("Zonara.INI"), "[System]\r\nLogging=1\r\n");
    prefix.writeFile(kWork + QStringLiteral("PROJEKTE.FPT"), "alte Memotexte");
    // The counter table the fixture's start made goes; its index stays behind.
    const QByteArray counterIndex = fileBytes(kWork + QStringLiteral("AUTOINC.CDX"));
    // Makes sure there is an index to keep, so the .BAK comparison below checks real content.
    ASSERT_FALSE(counterIndex.isEmpty());
    ASSERT_TRUE(QFile::remove(prefix.host(kWork + QStringLiteral("AUTOINC.DBF"))));

    startUp();

    EXPECT_EQ(fileBytes(kWork + QStringLiteral("PROJEKTE.FPT.BAK")), "alte Memotexte");
    EXPECT_EQ(fileBytes(kWork + QStringLiteral("AUTOINC.CDX.BAK")), counterIndex);
    // The activity log is named after the upper-cased host name with .LOG and is read back through
    // kv::decode.
    const QString log = kv::decode(fileBytes(kWork + kv::upper(QSysInfo::machineHostName()) + QStringLiteral(".LOG")));
    for (const char *table : {"PROJEKTE.DBF", "AUTOINC.DBF"}) {
        const QString name = QString::fromLatin1(table);
        // Derives the file kept for each table. PROJEKTE.DBF gives PROJEKTE.FPT (its memo) and
        // AUTOINC.DBF gives AUTOINC.CDX (its index).
        const QString kept = name.chopped(4) + (name.startsWith(u'P') ? QStringLiteral(".FPT") : QStringLiteral(".CDX"));
        EXPECT_TRUE(log.contains(QStringLiteral("Tabelle C:\\ZONARA\\DBK\\%1 neu angelegt: die vorhandene Datei "
                                                "C:\\ZONARA\\DBK\\%2 ohne Tabelle wurde als C:\\ZONARA\\DBK\\%2.BAK "
                                                "aufbewahrt")
                                     .arg(name, kept)))
            << log.toStdString();
    }
}
