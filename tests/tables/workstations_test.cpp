// Several workstations on one work folder while a start works through
// REORG.TXT: the index files of tables another workstation has open stay, so
// that every workstation keeps seeing one name order and one counter.

#include "registerfixture.h"

#include "tables/chkdbfestsetz.h"
#include "tables/chkprojektdb.h"
#include "tables/chkreorg.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"
#include "tables/server/dbautoinc.h"

#include "catalogue/services/chkupdateobjektdbs.h"

#include "settings/initglobals.h"

#include <QProcess>
#include <QSet>

using namespace registertest;

namespace {

const QString kReorg = kWork + QStringLiteral("REORG.TXT");

// Another workstation: a process of its own that started as the program
// starts and keeps the register open as the explorer does (workstation.cpp).
// Each answer is awaited with a generous bound, so that a hung process fails
// the test instead of blocking it.
class Workstation
{
public:
    explicit Workstation(const QString &prefix)
    {
        mProcess.start(QStringLiteral(KORVANEL_WORKSTATION), {prefix});
        ready = mProcess.waitForStarted(10000) && answer() == u"ready";
    }

    ~Workstation()
    {
        mProcess.write("quit\n");
        if (!mProcess.waitForFinished(10000))
            mProcess.kill();
    }

    // Sends a command line and gives the answer.
    QString ask(const QString &line)
    {
        mProcess.write(line.toUtf8() + '\n');
        return answer();
    }

    bool ready = false;

private:
    QString answer()
    {
        while (!mProcess.canReadLine()) {
            if (!mProcess.waitForReadyRead(30000))
                return QStringLiteral("no answer: ") + QString::fromLocal8Bit(mProcess.readAllStandardError());
        }
        return QString::fromUtf8(mProcess.readLine()).trimmed();
    }

    QProcess mProcess;
};

// The table steps of the start, in the start's order; the globals stay, as
// they stay while the program runs.
void startUp()
{
    ASSERT_TRUE(tables::ensureDictionaryTables());
    INITGLOBALS();
    CHKREORG();
    CHKDBFESTSETZ();
    CHKUPDATEOBJEKTDBS();
    EXPECT_TRUE(CHKPROJEKTDB()) << "the register's check at the start";
}

// The project's number in the register's name order, seen from this process.
QString findHere(const QString &name)
{
    PM_DB projects;
    return projects.SeekProject(name) ? QString::number(projects.P_NR().toInt()) : QStringLiteral("missing");
}

} // namespace

// A keeps the register open, B starts while REORG.TXT is there, C opens the
// register, A adds "Gamma": every workstation finds Gamma in the name order,
// and a counter that did not exist yet gives each its own number.
TEST_F(RegisterTest, AStartWithReorganisationLeavesTheIndexFilesOfTablesOpenElsewhere)
{
    // The office's first start made the tables; two projects are registered.
    DESTROYGLOBALS();
    prefix.writeFile(kWork + QStringLiteral("Zonara.INI"), "[System]\r\nLogging=1\r\n");
    startUp();
    {
        PM_DB projects;
        for (const char *name : {"Alpha", "Beta"}) {
            projects.Append();
            projects.FieldPut(u"P_NAME", QString::fromLatin1(name));
            projects.FieldPut(u"P_NR", NewID(QStringLiteral("P_NR")));
            projects.Commit();
        }
    }
    DESTROYGLOBALS();
    prefix.writeFile(kReorg, "DBK\\*.NTX\r\nDBK\\*.CDX\r\n");

    Workstation a(prefix.path());
    ASSERT_TRUE(a.ready) << KORVANEL_WORKSTATION;
    startUp(); // B
    Workstation c(prefix.path());
    ASSERT_TRUE(c.ready);

    const QString gamma = a.ask(QStringLiteral("add Gamma"));
    ASSERT_GT(gamma.toInt(), 0) << qPrintable(gamma);
    EXPECT_EQ(a.ask(QStringLiteral("find Gamma")), gamma);
    EXPECT_EQ(c.ask(QStringLiteral("find Gamma")), gamma) << "C";
    EXPECT_EQ(findHere(QStringLiteral("Gamma")), gamma) << "B";
    const QString alpha = a.ask(QStringLiteral("find Alpha"));
    EXPECT_EQ(c.ask(QStringLiteral("find Alpha")), alpha);

    // OBJPROF does not exist yet: the first draw creates it, each gets its own number.
    QSet<QString> drawn;
    for (Workstation *other : {&a, &c, &a, &c})
        drawn.insert(other->ask(QStringLiteral("draw OBJPROF")));
    drawn.insert(QString::number(NewID(QStringLiteral("OBJPROF"))));
    EXPECT_EQ(drawn, (QSet<QString>{"1", "2", "3", "4", "5"}));

    // The register's index stays listed for a start when nobody has it open;
    // the counter's, which every running program holds, is not worth a line.
    EXPECT_EQ(fileBytes(kReorg), QByteArray("DBK\\PROJEKTE.CDX\r\n"));
    EXPECT_TRUE(logText().contains(QStringLiteral("Reorganisation: Tabelle C:\\ZONARA\\DBK\\PROJEKTE.DBF ist an einem "
                                                  "anderen Arbeitsplatz geöffnet; die Datei C:\\ZONARA\\DBK\\PROJEKTE.CDX "
                                                  "bleibt bis zum nächsten Start")))
        << qPrintable(logText());
}

// The next start after the other workstations ended finishes the list.
TEST_F(RegisterTest, TheNextStartErasesWhatAnotherWorkstationKeptOpen)
{
    DESTROYGLOBALS();
    prefix.writeFile(kWork + QStringLiteral("Zonara.INI"), "[System]\r\nLogging=1\r\n");
    startUp();
    {
        PM_DB projects;
        projects.Append();
        projects.FieldPut(u"P_NAME", QStringLiteral("Alpha"));
        projects.FieldPut(u"P_NR", NewID(QStringLiteral("P_NR")));
        projects.Commit();
    }
    DESTROYGLOBALS();
    prefix.writeFile(kReorg, "DBK\\*.CDX\r\n");
    {
        Workstation a(prefix.path());
        ASSERT_TRUE(a.ready) << KORVANEL_WORKSTATION;
        startUp();
        DESTROYGLOBALS();
        EXPECT_EQ(fileBytes(kReorg), QByteArray("DBK\\PROJEKTE.CDX\r\n"));
        // A writes into the index file it has open.
        const QString beta = a.ask(QStringLiteral("add Beta"));
        EXPECT_EQ(findHere(QStringLiteral("Beta")), beta);
    }
    startUp();
    EXPECT_FALSE(fileExists(kReorg));
    EXPECT_TRUE(logText().contains(QStringLiteral("Reorganisation: Datei C:\\ZONARA\\DBK\\PROJEKTE.CDX gelöscht")));
    EXPECT_TRUE(fileExists(kWork + QStringLiteral("PROJEKTE.CDX"))) << "built anew by the register's check";
    EXPECT_NE(findHere(QStringLiteral("Alpha")), QStringLiteral("missing"));
    EXPECT_NE(findHere(QStringLiteral("Beta")), QStringLiteral("missing"));
}
