// What the window reads from and hands to the outside: the line types of the
// CAD system's line-type files, the Topobase export of the profile's table,
// and the symbol list c:\zant_pt.dbf, each run as the user runs it.

#include "windowfixture.h"

#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"

#include "acad/acadconnection.h"
#include "cadsim/acadapplication.h"
#include "acad/acadsetprop.h"

#include "gui/menudispatch.h"
#include "settings/topobaselibrary.h"

#include "xbase/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

namespace field = catalogue::field;

// A file with the bytes at a Windows-form path of the prefix.
void writeFile(const testsupport::TempPrefix &prefix, const QString &path, const QByteArray &bytes)
{
    // Maps the Windows-form path into the prefix and creates the missing parent folders, so paths
    // like C:\LIN2\zweite.lin can be written without preparing them first.
    const QString host = prefix.host(path);
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile file(host);
    // A failed open ends only this helper, while the test goes on to its own checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Records what the Topobase library is asked to do.
class RecordingTopobase : public frame::TopobaseLibrary
{
public:
    // Keeps each export request, with its owner window, table path and password, instead of
    // showing a dialog; the other two entry points do nothing.
    void wdlgTBDA(QWidget *owner, const QString &tablePath, const QString &password) override
    {
        calls.append({owner, tablePath, password});
    }
    void wdlgTBExport(QWidget *, const QString &, const QString &) override {}
    void CreateTBDWT(const QString &) override {}

    struct Call
    {
        QWidget *owner;
        QString tablePath;
        QString password;
    };
    QList<Call> calls;
};

// Sends the command name through the same menu dispatch a menu click uses, so the window handles
// it as if the user picked it.
void runCommand(WDTAOBJVERW &window, const char *name)
{
    frame::dispatchMenuCommand(&window, {0, QString::fromLatin1(name), nullptr});
}

class LinksTest : public ObjectWindowTest
{
protected:
    // The CAD connection and the Topobase library are process-wide, so both are reset here and the
    // next test starts without them.
    ~LinksTest() override
    {
        acad::connection() = {};
        frame::setTopobaseLibrary(nullptr);
    }

    // Connects a fresh simulated CAD instance and sets a version string, which the line-type and
    // support-path calls read through the connection.
    void attach()
    {
        acad::connection().OACAD = kv::AutomationRef(cad->start());
        acad::connection().gcAcadVer = QStringLiteral("15.0");
    }
};

const QByteArray kAcadLin = "*ACAD_ONLY,Nur Zoll\r\nA,.5,-.25\r\n";
const QByteArray kIsoLin = "*ISO_ONLY,Nur metrisch\r\nA,5,-2.5\r\n";
// Expected imperial result from this file: the ";;" comment line and "*OHNEKOMMA" (no comma) give
// no type, "mixedCase " keeps its trailing blank, and the repeated "Mein Typ" appears twice, so
// names are neither trimmed nor deduplicated.
const QByteArray kMyLin = ";; eigene Linientypen\r\n*Mein Typ,Mit Leerzeichen\r\n*OHNEKOMMA\r\nA,1,-1\r\n"
                          "*mixedCase ,Gemischt\r\n*Mein Typ,wiederholt\r\n";
// LF-only lines and the byte 0xE4, which the cases expect back as "Zweiterä", the Latin-1 reading
// of that byte.
const QByteArray kSecondFolder = "*Zweiter\xE4,Unix-Zeilen\n*DASHED,__ __\n";

} // namespace

TEST_F(LinksTest, TheLineTypesComeFromTheSupportFoldersForTheDrawingUnits)
{
    writeFile(prefix, QStringLiteral("C:\\LIN1\\ACAD.LIN"), kAcadLin);
    writeFile(prefix, QStringLiteral("C:\\LIN1\\acadiso.lin"), kIsoLin);
    writeFile(prefix, QStringLiteral("C:\\LIN1\\MYACAD.LIN"), kMyLin);
    writeFile(prefix, QStringLiteral("C:\\LIN2\\zweite.lin"), kSecondFolder);
    // Only .lin files are read; the "NICHT" type must never appear in any case.
    writeFile(prefix, QStringLiteral("C:\\LIN2\\KEINE.TXT"), "*NICHT,gelesen\r\n");
    // A write-protected installation is read all the same.
    QFile::setPermissions(prefix.host(QStringLiteral("C:\\LIN2\\zweite.lin")), QFileDevice::ReadOwner);
    struct Case
    {
        const char *what;
        QVariant measurement;
        QString supportPath;
        QStringList lineTypes;
    };
    const QStringList second = {QStringLiteral("Zweiterä"), QStringLiteral("DASHED")};
    // MEASUREMENT 1 reads ACADISO.LIN alone, and 0 reads ACAD.LIN and MYACAD.LIN. "continuous"
    // always comes first, and the folders are read in support-path order. A folder given without a
    // drive, relative, or with a trailing backslash still counts.
    const Case cases[] = {
        {"metric: ACADISO.LIN alone of the three", 1, QStringLiteral("C:\\LIN1;\\LIN2"),
         QStringList{QStringLiteral("continuous"), QStringLiteral("ISO_ONLY")} + second},
        {"imperial: ACAD.LIN and MYACAD.LIN", 0, QStringLiteral("C:\\LIN1;\\LIN2"),
         QStringList{QStringLiteral("continuous"), QStringLiteral("ACAD_ONLY"), QStringLiteral("Mein Typ"),
                     QStringLiteral("mixedCase "), QStringLiteral("Mein Typ")}
             + second},
        {"folders in support-path order", 1, QStringLiteral("LIN2;C:\\LIN1\\"),
         QStringList{QStringLiteral("continuous")} + second + QStringList{QStringLiteral("ISO_ONLY")}},
        {"no support path", 1, QString(), {QStringLiteral("continuous")}},
    };
    run([&](MYSHELLWINDOW &shell) {
        attach();
        // The first case is set before the window opens, so the first check sees what the opening
        // read produced.
        ACADSETPROP(QStringLiteral("SUPPORTPATH"), cases[0].supportPath);
        cad->setVariable(QStringLiteral("MEASUREMENT"), 1);
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->LINETYPES(), cases[0].lineTypes) << "read when the window opens";

        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            ACADSETPROP(QStringLiteral("SUPPORTPATH"), c.supportPath);
            cad->setVariable(QStringLiteral("MEASUREMENT"), c.measurement);
            // The list is emptied before each read, so the check sees only what this one
            // READLINETYPES call put there.
            window->LINETYPES({});
            window->READLINETYPES();
            EXPECT_EQ(window->LINETYPES(), c.lineTypes);
        }

        // Without a CAD system: no support path, imperial by default, "continuous" alone.
        acad::connection() = {};
        // The connection was just cleared. With no support path and the imperial default, only
        // "continuous" is left.
        window->LINETYPES({});
        window->READLINETYPES();
        EXPECT_EQ(window->LINETYPES(), QStringList{QStringLiteral("continuous")});
    });
}

TEST_F(LinksTest, TheTopobaseExportGetsTheWindowTheTableAndThePasswordUnlessCancelled)
{
    RecordingTopobase topobase;
    run([&](MYSHELLWINDOW &shell) {
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const QString table = server(*window)->filePath();

        // The product has no Topobase library: no password is asked for.
        const qsizetype shown = ui.messages().size();
        // The answer is queued for the information box that the next command shows.
        ui.answerMessage(kv::MessageAnswer::Ok);
        // With no library installed, the command shows only the information box and never prompts
        // for a password.
        runCommand(*window, "PBTOPOBASE");
        EXPECT_TRUE(ui.prompts().isEmpty());
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_EQ(ui.messages().last().text, "Die Verbindung zur Topobase ist nicht Bestandteil dieses Systems.");
        EXPECT_EQ(ui.messages().last().icon, kv::MessageIcon::Information);

        frame::setTopobaseLibrary(&topobase);
        // A cancelled prompt and then one answered with blanks alone must both end the command
        // without reaching the library.
        ui.cancelInput();
        runCommand(*window, "PBTOPOBASE");
        EXPECT_TRUE(topobase.calls.isEmpty()) << "a cancelled prompt";
        ui.answerInput(QStringLiteral("   "));
        runCommand(*window, "PBTOPOBASE");
        EXPECT_TRUE(topobase.calls.isEmpty()) << "blanks alone";

        ui.answerInput(QStringLiteral("x"));
        // A real answer reaches the library once, with this window as owner and the server's own
        // table path, which must be a C: drive .DBF.
        runCommand(*window, "PBTOPOBASE");
        ASSERT_EQ(topobase.calls.size(), 1);
        EXPECT_EQ(topobase.calls.first().owner, window);
        EXPECT_EQ(topobase.calls.first().tablePath, table);
        EXPECT_TRUE(table.startsWith(QStringLiteral("C:\\")) && table.endsWith(QStringLiteral(".DBF"), Qt::CaseInsensitive));
        EXPECT_EQ(topobase.calls.first().password, QStringLiteral("x"));
        // Three prompts in all, one per run since the library was set, and the last one is masked.
        EXPECT_EQ(ui.prompts().size(), 3);
        EXPECT_EQ(ui.prompts().last().masked, true);
    });
    // No line of the log may contain the character "x", so the password typed above never reaches
    // the log.
    for (const QString &line : logLines())
        EXPECT_FALSE(line.contains(u'x')) << qPrintable(line);
}

TEST_F(LinksTest, TheSymbolListHoldsPointsAndAreasWithANamedSymbolInKeyOrder)
{
    struct Row
    {
        QString key;
        int kind;
        QString mitsymb;
        QString symb;
        bool deleted;
    };
    // 90010 is listed although its MITSYMB is "0", so that flag does not decide. 90030 has only
    // blanks as its symbol, 90040 is of kind 2, and 90050 is deleted; these three must be left
    // out.
    const Row rows[] = {
        {QStringLiteral("90010"), 3, QStringLiteral("0"), QStringLiteral("BAUM"), false},
        {QStringLiteral("90020"), 1, QStringLiteral("1"), QStringLiteral("SPIEL"), false},
        {QStringLiteral("90030"), 1, QStringLiteral("1"), QStringLiteral("  "), false},
        {QStringLiteral("90040"), 2, QStringLiteral("1"), QStringLiteral("LINIE"), false},
        {QStringLiteral("90050"), 3, QStringLiteral("1"), QStringLiteral("WEG"), true},
    };
    for (const Row &row : rows)
        addDesignation(row.key, row.kind, QString(), QStringLiteral("Name ") + row.key);
    run([&](MYSHELLWINDOW &shell) {
        {
            // The block closes this table before the window opens. Each record is saved before it
            // is marked deleted.
            DBOBJVERW table;
            for (const Row &row : rows) {
                ASSERT_TRUE(catalogue::seekKey(table, row.key));
                table.setValue(field::MITSYMB, row.mitsymb);
                table.setValue(field::SYMB, row.symb);
                table.save();
                if (row.deleted)
                    table.deleteRecord();
            }
        }
        // Every other designation of the template without a symbol, so that only these count.
        {
            DBOBJVERW table;
            // Only designations outside the 900 range are changed here; the rows above keep their
            // values.
            for (table.goTop(); !table.isEof(); table.skip(1)) {
                if (!table.value(field::CODE_NR).toString().startsWith(u"900")) {
                    table.setValue(field::FLAECHE, 2.0);
                    table.save();
                }
            }
        }
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        // Selecting 90040, a row the list leaves out, lets the check below show that the export
        // returns to the record in front.
        window->SELECTOBJECT(QStringLiteral("90040"));
        const qint64 recNo = server(*window)->recNo();

        runCommand(*window, "CREATEIPDBF");

        EXPECT_EQ(server(*window)->recNo(), recNo) << "the record in front is kept";
        EXPECT_EQ(window->page(window->CURRENTTAB())->SERVER(), window->SERVER()) << "the page in front is bound again";
        xbase::Table list;
        // The list is written to a fixed path on C: and opened here as a plain xBase table.
        list.open(QStringLiteral("C:\\ZANT_PT.DBF"));
        QStringList fields;
        for (int pos = 1; pos <= list.fieldCount(); ++pos) {
            const xbase::FieldDef &def = list.field(pos);
            fields.append(def.name + u' ' + QChar::fromLatin1(def.type) + u' ' + QString::number(def.length));
        }
        // Field layout expected as name, type letter and length, in field order.
        EXPECT_EQ(fields, (QStringList{"SCHLUESSEL C 50", "BLOCKNAME C 30", "TYPUS C 100", "SYMB C 40"}));
        QStringList listed;
        for (list.goTop(); !list.isEof(); list.skip(1)) {
            // Character fields are padded, so each value is trimmed before the row is joined with
            // "|".
            listed.append(list.value(u"SCHLUESSEL").toString().trimmed() + u'|' + list.value(u"BLOCKNAME").toString().trimmed()
                          + u'|' + list.value(u"TYPUS").toString().trimmed() + u'|'
                          + list.value(u"SYMB").toString().trimmed());
        }
        // In key order, with BLOCKNAME empty, TYPUS taken from the designation's name and SYMB
        // from its symbol.
        EXPECT_EQ(listed, (QStringList{"90010||Name 90010|BAUM", "90020||Name 90020|SPIEL"}));
        // The list is written without a .DBT memo file.
        EXPECT_FALSE(QFile::exists(prefix.host(QStringLiteral("C:\\ZANT_PT.DBT"))));
    });
}
