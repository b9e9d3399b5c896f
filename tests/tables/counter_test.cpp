/*
 * Tests of the register's start-up checks. CHKREORG reads REORG.TXT, erases the files its masks
 * match below C:\ZONARA\, refuses masks and links that lead out of that folder, and raises the
 * project counter. The tests also check that erased index files and their journals come back as
 * fresh indexes. Further tests cover CHKSYSTEM creating the counter table, RESTOREWORKPATH and
 * GETEXEPATH. The helpers read and set the P_NR counter in AUTOINC.DBF and build a PROJEKTE.DBF.
 * The RegisterTest fixture supplies the prefix, kWork and the file and log helpers.
 */
#include "registerfixture.h"

#include "tables/chkreorg.h"
#include "tables/chksystem.h"
#include "tables/createautoinc.h"
#include "tables/getexepath.h"
#include "tables/pm_db.h"
#include "tables/restoreworkpath.h"

#include "tables/server/dbautoinc.h"

#include "gui/namedglobals.h"
#include "settings/globals.h"

#include "xbase/index/indexjournal.h"
#include "xbase/table.h"

#include "platform/winpath/winpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace registertest;

namespace {

const QString kProjects = kWork + QStringLiteral("PROJEKTE.DBF");
// The reorganisation's control file. The tests below check that a run removes it.
const QString kReorg = kWork + QStringLiteral("REORG.TXT");

// The counter "P_NR" as the table holds it.
int storedProjectCounter()
{
    // Walks every row and compares the trimmed SEARCHKEY with "P_NR". Returns -1 when no row has
    // that key.
    xbase::Table counter;
    counter.open(kWork + QStringLiteral("AUTOINC.DBF"));
    for (counter.goTop(); !counter.isEof(); counter.skip(1)) {
        if (counter.valueTrimmed(u"SEARCHKEY").toString() == u"P_NR")
            return counter.value(u"COUNTER").toInt();
    }
    return -1;
}

void setProjectCounter(int value)
{
    xbase::Table counter;
    counter.open(kWork + QStringLiteral("AUTOINC.DBF"));
    // Writes COUNTER into the first row without checking its SEARCHKEY, and closes the table
    // before returning.
    counter.goTop();
    counter.setValue(u"COUNTER", value);
    counter.close();
}

// A project table with these numbers; the last one deleted when asked.
void makeProjects(const QList<int> &numbers, bool lastDeleted = false)
{
    QList<Row> rows;
    // Each name is "P" and the number, so 1001 gives "P1001"; a later test finds it by seeking
    // "p1001".
    for (int number : numbers)
        rows.append({{{QStringLiteral("P_NR"), number}, {QStringLiteral("P_NAME"), QStringLiteral("P%1").arg(number)}}});
    // With an empty list there is no row to mark.
    if (lastDeleted && !rows.isEmpty())
        rows.last().deleted = true;
    // P_NR is numeric with width 8 and P_NAME is character with width 200.
    makeTable(kProjects, {{QStringLiteral("P_NR"), 'N', 8, 0}, {QStringLiteral("P_NAME"), 'C', 200, 0}}, rows);
}

} // namespace

TEST_F(RegisterTest, ReorganisationErasesWhatTheMasksNameInsideTheBaseFolderOnly)
{
    enableLogging();
    // Files the masks must reach: PLAENE.CDX through DBK\*.CDX, the lower-case alt.ntx through
    // DBK\*.NTX, and LAUF.TMP through SYS\*.TMP. Masks are taken relative to C:\ZONARA\.
    const QStringList made{QStringLiteral("ZONARA/DBK/PLAENE.CDX"), QStringLiteral("ZONARA/DBK/alt.ntx"),
                           QStringLiteral("ZONARA/SYS/LAUF.TMP")};
    // The counter's index stays: the start's own counter table has it open.
    const QStringList erased = made;
    // Files no allowed mask reaches: a .DBF, a .TXT in SYS, and .TXT files at the drive root and
    // directly in C:\ZONARA\. The last two match only masks that leave the base folder.
    for (const QString &file : made + QStringList{QStringLiteral("ZONARA/DBK/PLAENE.DBF"), QStringLiteral("OUT.TXT"),
                                                   QStringLiteral("ZONARA/SYS/KEEP.TXT"),
                                                   QStringLiteral("ZONARA/NAHE.TXT")})
        prefix.writeFile(QStringLiteral("C:\\") + QString(file).replace(u'/', u'\\'), "x");
    // A folder and a symbolic link with names that match DBK\*.CDX. Both must survive the run, as
    // checked below.
    QDir(prefix.host(kWork)).mkdir(QStringLiteral("ORDNER.CDX"));
    QFile::link(prefix.host(QStringLiteral("C:\\ZONARA\\SYS\\KEEP.TXT")), prefix.host(kWork) + QStringLiteral("/LINK.CDX"));
    // user.reg lies in the prefix folder above drive_c, where the ..\.. masks would point. Its
    // state before the run is kept because the template may or may not create it.
    const QString hostOutside = prefix.path() + QStringLiteral("/user.reg");
    const bool hadUserReg = QFile::exists(hostOutside);

    prefix.writeFile(kReorg, "; Kommentar\r\n   ; eingerueckt\r\n\r\nDBK\\*.NTX\r\nDBK\\*.CDX\r\n..\\..\\*.*\r\n"
                             "C:\\*.TXT\r\n\\*.TXT\r\nSYS\\*.TMP\r\nDBK\\..\\..\\*.*\r\n");
    // The expected snapshot is taken once every file exists, minus the files to erase and
    // REORG.TXT, which the run removes.
    QMap<QString, QByteArray> expected = driveSnapshot();
    for (const QString &file : erased)
        expected.remove(file);
    expected.remove(QStringLiteral("ZONARA/DBK/REORG.TXT"));

    CHKREORG();

    QMap<QString, QByteArray> after = driveSnapshot();
    // The per-computer log file appears because logging is on, so it is dropped from both sides
    // before comparing.
    after.remove(QStringLiteral("ZONARA/DBK/") + globals().gcComputerName + QStringLiteral(".LOG"));
    expected.remove(QStringLiteral("ZONARA/DBK/") + globals().gcComputerName + QStringLiteral(".LOG"));
    EXPECT_EQ(after.keys(), expected.keys());
    EXPECT_TRUE(QFileInfo(prefix.host(kWork) + QStringLiteral("/ORDNER.CDX")).isDir());
    EXPECT_TRUE(QFileInfo(prefix.host(kWork) + QStringLiteral("/LINK.CDX")).isSymLink());
    // The file outside the drive exists afterwards exactly when it existed before.
    EXPECT_EQ(QFile::exists(hostOutside), hadUserReg);

    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Reorganisation: Datei C:\\ZONARA\\DBK\\PLAENE.CDX gelöscht")));
    EXPECT_TRUE(log.contains(QStringLiteral("Reorganisation: Datei C:\\ZONARA\\SYS\\LAUF.TMP gelöscht")));
    // AUTOINC.CDX is kept because this process holds the counter table open.
    EXPECT_TRUE(log.contains(QStringLiteral("Reorganisation: Tabelle C:\\ZONARA\\DBK\\AUTOINC.DBF ist in diesem "
                                            "Programm geöffnet; die Datei C:\\ZONARA\\DBK\\AUTOINC.CDX bleibt")));
    for (const QString &mask : {QStringLiteral("..\\..\\*.*"), QStringLiteral("C:\\*.TXT"), QStringLiteral("\\*.TXT"),
                                QStringLiteral("DBK\\..\\..\\*.*")})
        EXPECT_TRUE(log.contains(QStringLiteral("Maske %1 führt aus C:\\ZONARA\\ hinaus").arg(mask)))
            << mask.toStdString();
}

TEST_F(RegisterTest, ReorganisationFollowsNoFolderLinkOutOfTheBaseFolder)
{
    enableLogging();
    // A folder outside the prefix altogether, reached only through the links below.
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QDir().mkpath(outside.path() + QStringLiteral("/sub"));
    const QStringList outsideFiles{QStringLiteral("/a.txt"), QStringLiteral("/B.CDX"), QStringLiteral("/sub/C.CDX")};
    for (const QString &file : outsideFiles) {
        QFile out(outside.path() + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    // D.TMP sits in C:\ANDERS, beside C:\ZONARA on the same drive. E.TMP sits in C:\ZONARA\GFK,
    // inside the base folder.
    prefix.writeFile(QStringLiteral("C:\\ANDERS\\D.TMP"), "x");
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\GFK\\E.TMP"), "x");
    const QString base = prefix.host(QStringLiteral("C:\\ZONARA\\"));
    struct Link
    {
        QString at;     // below the base folder
        QString target; // host folder
        QString mask;
        bool erases;    // its files lie inside the base folder
    };
    // Two links lead to the outside folder and one to the sibling C:\ANDERS. Only SYS/GRAFIK,
    // whose target lies inside C:\ZONARA\, lets its files be erased.
    const Link links[] = {
        {QStringLiteral("LINKDIR"), outside.path(), QStringLiteral("LINKDIR\\*.*"), false},
        {QStringLiteral("DBK/SUBLINK"), outside.path() + QStringLiteral("/sub"), QStringLiteral("DBK\\SUBLINK\\*.CDX"), false},
        {QStringLiteral("NACHBAR"), prefix.host(QStringLiteral("C:\\ANDERS")), QStringLiteral("NACHBAR\\*.TMP"), false},
        {QStringLiteral("SYS/GRAFIK"), prefix.host(QStringLiteral("C:\\ZONARA\\GFK")), QStringLiteral("SYS\\GRAFIK\\*.TMP"), true},
    };
    QByteArray control;
    for (const Link &link : links) {
        ASSERT_TRUE(QFile::link(link.target, base + u'/' + link.at)) << qPrintable(link.at);
        // Each link contributes one CRLF-terminated mask line to REORG.TXT.
        control += link.mask.toLatin1() + "\r\n";
    }
    prefix.writeFile(kReorg, control);

    CHKREORG();

    // Even files matched by LINKDIR\*.* and DBK\SUBLINK\*.CDX stay in place.
    for (const QString &file : outsideFiles)
        EXPECT_TRUE(QFile::exists(outside.path() + file)) << qPrintable(file);
    EXPECT_TRUE(fileExists(QStringLiteral("C:\\ANDERS\\D.TMP")));
    EXPECT_FALSE(fileExists(QStringLiteral("C:\\ZONARA\\GFK\\E.TMP"))) << "a link inside the base folder is followed";
    const QString log = logText();
    // The log names the path through the link, not the target's host path.
    EXPECT_TRUE(log.contains(QStringLiteral("Reorganisation: Datei C:\\ZONARA\\LINKDIR\\a.txt liegt außerhalb von "
                                            "C:\\ZONARA\\ und wird nicht gelöscht")))
        << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("Datei C:\\ZONARA\\DBK\\SUBLINK\\C.CDX liegt außerhalb")));
    EXPECT_TRUE(log.contains(QStringLiteral("Datei C:\\ZONARA\\NACHBAR\\D.TMP liegt außerhalb")));
    EXPECT_TRUE(log.contains(QStringLiteral("Datei C:\\ZONARA\\SYS\\GRAFIK\\E.TMP gelöscht")));
}

TEST_F(RegisterTest, ErasedIndexFilesAreRebuiltAtTheNextOpen)
{
    makeProjects({1000, 1001});
    { PM_DB projects; }
    ASSERT_TRUE(fileExists(kWork + QStringLiteral("PROJEKTE.CDX")));
    prefix.writeFile(kReorg, "DBK\\*.NTX\r\nDBK\\*.CDX\r\n");
    CHKREORG();
    EXPECT_FALSE(fileExists(kReorg));
    EXPECT_FALSE(fileExists(kWork + QStringLiteral("PROJEKTE.CDX")));

    // Opening again rebuilds the erased index. The seek of "p1001" then finds the row numbered
    // 1001, so the rebuilt index holds the keys.
    PM_DB projects;
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("PROJEKTE.CDX")));
    EXPECT_TRUE(projects.SeekProject(QStringLiteral("p1001")));
    EXPECT_EQ(projects.P_NR().toInt(), 1001);
}

// A writer that died half way through a change left its journal beside the
// index file, page images of the old file in it: the journal goes with the
// file, so that nothing of the old file is written into the one built anew.
TEST_F(RegisterTest, AnErasedIndexFileTakesTheJournalOfItsLastWriterWithIt)
{
    makeProjects({1000, 1001});
    { PM_DB projects; }
    const QString index = prefix.host(kWork + QStringLiteral("PROJEKTE.CDX"));
    {
        // Writes a journal at the index path plus ".jnl", with a noted record and committed images
        // of 512 0xff bytes at offsets 512 and 1024. The object goes out of scope and leaves the
        // file behind.
        xbase::IndexJournal journal(index);
        ASSERT_TRUE(journal.noteRecord(3, QByteArray()));
        ASSERT_TRUE(journal.commitPages({{512, QByteArray(512, '\xff')}, {1024, QByteArray(512, '\xff')}}));
    }
    prefix.writeFile(kReorg, "DBK\\*.CDX\r\n");
    CHKREORG();
    EXPECT_FALSE(fileExists(kWork + QStringLiteral("PROJEKTE.CDX")));
    EXPECT_FALSE(QFile::exists(index + QStringLiteral(".jnl")));

    // After the rebuild, a new row plus seeks for all three numbers show that the new index
    // carries none of the journal's page images.
    PM_DB projects;
    projects.Append();
    projects.FieldPut(u"P_NAME", QStringLiteral("P1002"));
    projects.FieldPut(u"P_NR", 1002);
    projects.Commit();
    for (const int number : {1000, 1001, 1002}) {
        EXPECT_TRUE(projects.SeekProject(QStringLiteral("p%1").arg(number))) << number;
        EXPECT_EQ(projects.P_NR().toInt(), number);
    }
}

TEST_F(RegisterTest, ReorganisationBringsTheCounterAboveEveryProjectNumber)
{
    struct Case
    {
        const char *name;
        QList<int> numbers;
        bool lastDeleted;
        int counterBefore;
        bool withReorg;
        int counterAfter;
    };
    // Traces: counter 1000 with highest number 1017 becomes 1018. Counter 2000 is already above
    // 1017 and stays. A deleted 1030 still counts, giving 1031. An empty register leaves 1000.
    // Without REORG.TXT the pass does not run, so 1000 stays even below 1017.
    const QList<Case> cases{
        {"behind the register", {1000, 1017, 1003}, false, 1000, true, 1018},
        {"ahead of the register", {1000, 1017}, false, 2000, true, 2000},
        {"a deleted project counts", {1000, 1030}, true, 1000, true, 1031},
        {"empty register", {}, false, 1000, true, 1000},
        {"without REORG.TXT", {1000, 1017}, false, 1000, false, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new project table.
        QFile::remove(prefix.host(kProjects));
        makeProjects(c.numbers, c.lastDeleted);
        setProjectCounter(c.counterBefore);
        if (c.withReorg)
            prefix.writeFile(kReorg, "; nichts zu loeschen\r\n");
        CHKREORG();
        EXPECT_EQ(storedProjectCounter(), c.counterAfter);
    }

    // Without a project table the counter stays.
    QFile::remove(prefix.host(kProjects));
    setProjectCounter(1000);
    prefix.writeFile(kReorg, "");
    CHKREORG();
    EXPECT_EQ(storedProjectCounter(), 1000);
    EXPECT_FALSE(fileExists(kReorg));
}

TEST_F(RegisterTest, CounterTableIsCreatedAndItsIndexRebuiltWhenNobodyUsesIt)
{
    // The start's own counter server holds the table: the check gives up.
    EXPECT_FALSE(CHKSYSTEM());
    // Once DBZAEHLER is released, the counter table and its index are deleted and the current
    // folder moved to SYS. The second check must then create both files and return to kWork.
    kv::NamedGlobals::instance().release(QStringLiteral("DBZAEHLER"));

    QFile::remove(prefix.host(kWork + QStringLiteral("AUTOINC.DBF")));
    QFile::remove(prefix.host(kWork + QStringLiteral("AUTOINC.CDX")));
    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS\\"));
    EXPECT_TRUE(CHKSYSTEM());
    EXPECT_EQ(winpath::Environment::instance().currentDir(), kWork);
    xbase::Table counter;
    // Opened with the CDX driver so that the rebuilt order can be read.
    counter.open(kWork + QStringLiteral("AUTOINC.DBF"),
                 xbase::OpenOptions().setIndexDriver(xbase::IndexFormat::Cdx));
    // The created table has COUNTER as field 1, SEARCHKEY as field 2, and the single order
    // AUTOINC.
    EXPECT_EQ(counter.fieldName(1), QStringLiteral("COUNTER"));
    EXPECT_EQ(counter.fieldName(2), QStringLiteral("SEARCHKEY"));
    EXPECT_EQ(counter.orders().orderNames(), QStringList{QStringLiteral("AUTOINC")});
    counter.close();

    EXPECT_TRUE(CREATEAUTOINC()) << "an existing table counts";
}

TEST_F(RegisterTest, WorkPathReturnsToTheStartFolder)
{
    winpath::Environment &environment = winpath::Environment::instance();
    ASSERT_TRUE(environment.setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS\\")));
    EXPECT_TRUE(RESTOREWORKPATH());
    EXPECT_EQ(environment.currentDir(), kWork);

    // With the start folder set to \ZONARA\WEG, the return fails and the current folder stays in
    // SYS.
    globals().gcStartDir = QStringLiteral("\\ZONARA\\WEG");
    ASSERT_TRUE(environment.setCurrentDir(QStringLiteral("C:\\ZONARA\\SYS\\")));
    EXPECT_FALSE(RESTOREWORKPATH());
    EXPECT_EQ(environment.currentDir(), QStringLiteral("C:\\ZONARA\\SYS\\"));

    // GETEXEPATH still gives kWork after gcStartDir was changed.
    EXPECT_EQ(GETEXEPATH(), kWork);
}
