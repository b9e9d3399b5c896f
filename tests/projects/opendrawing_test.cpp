// Opening, creating and attaching drawings from the drawings page, against
// the simulated CAD system: what reaches it per file type, the warnings, and
// the work folder current again afterwards.

#include "projects/opendrawing.h"
#include "projects/tab_zeichn.h"
#include "projects/wdtapm.h"

#include "gui/registryaccess.h"
#include "frame/myshellwindow.h"
#include "options/extrasoptions.h"

#include "cadsim/cadsystem.h"
#include "platform/winpath/winpath.h"

#include "acad/commandstrings.h"
#include "acad/wdlgacadstart.h"
#include "cadsim/acadapplication.h"
#include "cadsim/acaddocument.h"
#include "cadsim/journal.h"
#include "gui/windowclasses.h"
#include "frame/start/kor2000.h"
#include "tables/pm_db.h"

#include "balances/services/balancetablefile.h"
#include "balances/viewer/wdtaflbil.h"
#include "platform/automation/automationref.h"
#include "xbase/table.h"

#include "drawingspage_fixture.h"
#include "modaldialog.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QPushButton>
#include <QScopeGuard>

namespace {

// The command strings the CAD system received since its journal was cleared.
QStringList commandsOf(const cadsim::CadSystem &system)
{
    // Takes a const reference so assertions can pass *cad directly; the cast only lets it reach
    // journal() through that reference.
    return const_cast<cadsim::CadSystem &>(system).journal().commands();
}

// An areas table with one row, recreated when it is there.
void writeBalanceTable(const QString &path)
{
    // The folder part of the path is where the new table is created.
    const QString folder = winpath::folderOf(path);
    // The name is the file name without its first three characters and its four-character
    // extension: "FL_PLAN.DBF" gives "PLAN.DBF" after mid(3) and "PLAN" after chopped(4). Callers
    // must therefore pass names that carry a three-character prefix and a four-character
    // extension.
    const QString name = winpath::fileName(path).mid(3).chopped(4);
    // A fatal assertion in a void helper returns from the helper only, so a failed create skips
    // the row writing but lets the calling test run on.
    ASSERT_TRUE(balances::createBalanceTable(folder, QStringLiteral("FL"), name, QStringLiteral("2")));
    // The table just created is reopened by its full path, and one row with a code, an object id
    // and an area is appended and saved.
    xbase::Table table;
    table.open(path);
    table.append();
    table.setValue(u"CODE_NR", QStringLiteral("10100"));
    table.setValue(u"OBJ_ID", QStringLiteral("2A"));
    table.setValue(u"FLAECHE", 125.5);
    table.save();
}

// Drive letter, a colon and the current directory. Tests take this before acting on the page and
// compare it afterwards to check that the work folder is current again.
QString currentFolder()
{
    const winpath::Environment &env = winpath::Environment::instance();
    return QString(env.currentDrive()) + u':' + env.currentDir();
}

} // namespace

// Each spelling of Z_PFAD gets the same treatment: a bare root, surrounding blanks, a doubled or
// missing trailing backslash, a UNC share. drawingsFolderOf must turn each into a folder ending in
// exactly one backslash, so that appending "Plan.dwg" yields a full path. The expected attach text
// shows every backslash doubled inside the Lisp string, with one trailing blank.
TEST(DrawingsFolder, EveryFormOfTheFolderGivesTheDrawingsFullPathToAttach)
{
    const struct
    {
        const char *folder; // Z_PFAD as a record may hold it
        const char *attach; // what "&Zuordnen" sends for Plan.dwg
    } cases[] = {
        {"D:\\", R"x((ZA_MapAttach "D:\\Plan.dwg") )x"},
        {"D:", R"x((ZA_MapAttach "D:\\Plan.dwg") )x"},
        {" D:\\ ", R"x((ZA_MapAttach "D:\\Plan.dwg") )x"},
        {"D:\\PLAENE\\", R"x((ZA_MapAttach "D:\\PLAENE\\Plan.dwg") )x"},
        {"D:\\PLAENE", R"x((ZA_MapAttach "D:\\PLAENE\\Plan.dwg") )x"},
        {"D:\\PLAENE\\\\", R"x((ZA_MapAttach "D:\\PLAENE\\Plan.dwg") )x"},
        {"\\\\SERVER\\PLAENE\\", R"x((ZA_MapAttach "\\\\SERVER\\PLAENE\\Plan.dwg") )x"},
        {"\\\\SERVER\\PLAENE", R"x((ZA_MapAttach "\\\\SERVER\\PLAENE\\Plan.dwg") )x"},
    };
    // Streaming c.folder labels a failure with the spelling that produced it.
    for (const auto &c : cases) {
        const QString folder = projects::drawingsFolderOf(QString::fromLatin1(c.folder));
        EXPECT_EQ(acad::cmd::DP5(folder + QStringLiteral("Plan.dwg")).text(), QString::fromLatin1(c.attach)) << c.folder;
    }
    // A folder of blanks only gives an empty string rather than a root.
    EXPECT_EQ(projects::drawingsFolderOf(QStringLiteral("   ")), QString());
}

// The caption is the path in brackets. A .dxf or .TCD extension, matched in any letter case as
// "tCd" shows, is replaced by upper-case DWG, while a .dwg path is kept unchanged. An empty path
// still gives the brackets.
TEST(OpenedDrawingCaption, NamesTheDrawingARasterOrExchangeFileBecame)
{
    const struct
    {
        QString path;
        QString caption;
    } cases[] = {
        {"C:\\P\\Plan.dwg", "[C:\\P\\Plan.dwg]"},
        {"C:\\P\\Lageplan.dxf", "[C:\\P\\Lageplan.DWG]"},
        {"C:\\P\\Luftbild.TCD", "[C:\\P\\Luftbild.DWG]"},
        {"C:\\P\\Luftbild.tCd", "[C:\\P\\Luftbild.DWG]"},
        {"", "[]"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(projects::openedDrawingCaption(c.path), c.caption) << c.path.toStdString();
}

// The typed name is trimmed, and ".DWG" is appended unless it already ends in .dwg. Any other
// extension is kept, so "plan.dxf" becomes "plan.dxf.DWG".
TEST(NewDrawingName, EndsInDwgOnce)
{
    EXPECT_EQ(projects::newDrawingName(QStringLiteral(" Plan ")), QStringLiteral("Plan.DWG"));
    EXPECT_EQ(projects::newDrawingName(QStringLiteral("plan.dwg")), QStringLiteral("plan.dwg"));
    EXPECT_EQ(projects::newDrawingName(QStringLiteral("plan.dxf")), QStringLiteral("plan.dxf.DWG"));
}

TEST_F(DrawingsPageTest, OpenSendsWhatTheFileTypeNeeds)
{
    // The file with a double quote in its name checks that the quote is escaped inside the Lisp
    // string of the import command.
    writeDrawing(kNord + "Plan.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    writeFile(kNord + "Lageplan.dxf");
    writeFile(kNord + "Luftbild.TCD");
    writeFile(kNord + "a\"b.dxf");
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        const QString workFolder = currentFolder();
        // The "*.*" mask lists all four files, so each can be clicked below.
        chooseMask(page, QStringLiteral("*.*"));
        cad->journal().clear();
        // The answer is set before the call because the warning box is modal and would otherwise
        // wait.
        ui.answerMessage(kv::MessageAnswer::Ok);
        // With nothing selected yet, editing must only warn. The CAD system must get no command
        // and the work folder must stay current.
        page.PB_BEARBEITEN();
        EXPECT_EQ(ui.messages().last(),
                  (kv::MessageRequest{.owner = &page,
                                      .text = QStringLiteral("Bitte wählen Sie erste eine Zeichnung aus."),
                                      .caption = QStringLiteral("Zeichnung bearbeiten!"),
                                      .icon = kv::MessageIcon::Warning}));
        EXPECT_TRUE(commandsOf(*cad).isEmpty());
        EXPECT_EQ(currentFolder(), workFolder);

        // Each file type has its own command sequence. A .dwg sends only the start script, F:NEU
        // and za. A .dxf also starts a standard drawing, imports the file with _dxfin, zooms to
        // extents and runs global. A .TCD is handed to ropenex with the path joined by "&". Paths
        // appear with doubled backslashes, and the quote as \".
        const struct
        {
            QString file;
            QStringList commands;
        } cases[] = {
            {"Plan.dwg", {"(vl-load-all \"start.lsp\") ", "(F:NEU) ", "za "}},
            {"Lageplan.dxf",
             {"(vl-load-all \"start.lsp\") ", "(F:NEU) ", "(F:STANDARD) ",
              "(command \"_dxfin\" \"C:\\\\PROJEKTE\\\\NORD\\\\ZEICHNUNGEN\\\\Lageplan.dxf\") ",
              "(command \"_zoom\" \"_e\") ", "global ", "za "}},
            {"Luftbild.TCD", {"(command \"ropenex&C:\\\\PROJEKTE\\\\NORD\\\\ZEICHNUNGEN\\\\Luftbild.TCD\") ", "za "}},
            {"a\"b.dxf",
             {"(vl-load-all \"start.lsp\") ", "(F:NEU) ", "(F:STANDARD) ",
              "(command \"_dxfin\" \"C:\\\\PROJEKTE\\\\NORD\\\\ZEICHNUNGEN\\\\a\\\"b.dxf\") ",
              "(command \"_zoom\" \"_e\") ", "global ", "za "}},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.file.toStdString());
            // The message count before the click lets the check after it prove that no box was
            // shown for a file that opens.
            const qsizetype shown = ui.messages().size();
            cad->journal().clear();
            clickFile(page, c.file);
            page.PB_BEARBEITEN();
            EXPECT_EQ(commandsOf(*cad), c.commands);
            EXPECT_EQ(ui.messages().size(), shown);
            EXPECT_EQ(currentFolder(), workFolder);
        }
        // The fixture's handled list must stay empty for the whole test.
        EXPECT_TRUE(handled.isEmpty());
    });
}

// PB_NEU is run three ways: with a new name, with the name of an existing drawing, and with the
// dialog cancelled.
TEST_F(DrawingsPageTest, NewCreatesOrOpensTheNamedDrawingAndCancelTouchesNothing)
{
    writeDrawing(kNord + "Bestand.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        const QString workFolder = currentFolder();
        const struct
        {
            QString typed;
            bool ok;
            QStringList commands;
            QString created;
        } cases[] = {
            {"Plan", true, {"(vl-load-all \"start.lsp\") ", "(F:NEU) ", "(F:STANDARD) ", "za ", "global "}, "Plan.DWG"},
            {"Bestand.dwg", true, {"(vl-load-all \"start.lsp\") ", "(F:NEU) ", "za "}, {}},
            {"Abgebrochen", false, {}, {}},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            cad->journal().clear();
            // The handler is registered before PB_NEU because the dialog is modal; it checks the
            // preset name "ZEICHNG" and then fills in the case's name.
            testsupport::whenModalShows<WDLGACADSTART>([&](WDLGACADSTART &dialog) {
                EXPECT_EQ(dialog.ZEICHNUNGSNAME(), QStringLiteral("ZEICHNG"));
                dialog.ZEICHNUNGSNAME(c.typed);
                if (c.ok)
                    dialog.PB_OK();
                else
                    dialog.PB_ABBRUCH();
            });
            page.PB_NEU();
            EXPECT_EQ(commandsOf(*cad), c.commands);
            if (!c.ok)
                EXPECT_TRUE(cadCalls().isEmpty());
            if (!c.created.isEmpty())
                EXPECT_TRUE(QFile::exists(prefix.host(kNord + c.created)));
            EXPECT_EQ(currentFolder(), workFolder);
        }
        EXPECT_TRUE(handled.isEmpty());
    });
}

// Attaching sends exactly two commands, in order: ZA_MapAttach with the selected drawing's full
// path, then switching the map workspace on.
TEST_F(DrawingsPageTest, AttachSendsTheDrawingsPathAndTheMapWorkspace)
{
    writeDrawing(kNord + "Plan.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        const QString workFolder = currentFolder();
        clickFile(page, QStringLiteral("Plan.dwg"));
        cad->journal().clear();
        page.PBZUORDNEN();
        EXPECT_EQ(commandsOf(*cad),
                  (QStringList{"(ZA_MapAttach \"C:\\\\PROJEKTE\\\\NORD\\\\ZEICHNUNGEN\\\\Plan.dwg\") ",
                               "(command \"_mapwspace\" \"_on\") "}));
        EXPECT_EQ(currentFolder(), workFolder);
        EXPECT_TRUE(handled.isEmpty());
    });
}

// The raster add-on loads only when the load option is 1 and the program option names one of the
// two known programs. That program picks which registered .arx path is loaded; an unknown program
// loads nothing. Expected paths appear with doubled backslashes, as escaped in the call.
TEST_F(DrawingsPageTest, TheRasterAddOnLoadsAsTheOptionsSay)
{
    writeDrawing(kNord + "Plan.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    const struct
    {
        int load;
        QString program;
        QString loaded; // empty: nothing loaded
    } cases[] = {
        {0, "Autodesk (CAD Overlay)", {}},
        {1, "Autodesk (CAD Overlay)", "C:\\\\RASTER\\\\overlay.arx"},
        {1, "Tessel (CAD Raster PRO)", "C:\\\\RASTER\\\\raster.arx"},
        {1, "Anderes", {}},
    };
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        // Both .arx paths are written once before the loop; only the load flag and the program
        // change per case.
        RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kCadOverlayArx, "C:\\RASTER\\overlay.arx");
        RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kCadRasterArx, "C:\\RASTER\\raster.arx");
        clickFile(page, QStringLiteral("Plan.dwg"));
        for (const auto &c : cases) {
            SCOPED_TRACE(c.program.toStdString());
            RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kLoadRaster, c.load);
            RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kRasterProgram, c.program);
            cad->journal().clear();
            page.PB_BEARBEITEN();
            // Only the CAD calls mentioning LoadArx are kept, so each case can count the loads.
            const QStringList loads = cadCalls().filter(QStringLiteral("LoadArx"));
            if (c.loaded.isEmpty())
                EXPECT_TRUE(loads.isEmpty()) << loads.join(u'\n').toStdString();
            else
                EXPECT_EQ(loads.size(), 1) << loads.join(u'\n').toStdString();
            // The path is checked only when a load happened and one was expected, which keeps
            // first() off an empty list.
            if (!loads.isEmpty() && !c.loaded.isEmpty())
                EXPECT_TRUE(loads.first().contains(c.loaded)) << loads.first().toStdString();
        }
    });
}

TEST_F(DrawingsPageTest, ImportAsksBeforeItReplacesAndNeverCopiesAFileOntoItself)
{
    // The time includes seconds because the overwrite question shows them.
    const QDateTime old(QDate(2026, 5, 3), QTime(10, 15, 7));
    writeFile(kNord + "Plan.dwg", old);
    writeFile("C:\\IMPORT\\Plan.dwg", QDateTime(QDate(2026, 6, 1), QTime(8, 0, 0)));
    writeFile("C:\\IMPORT\\Neu.dwg");
    // Appending to the import source makes its size differ from the target, so the question must
    // show two different byte counts.
    QFile source(prefix.host("C:\\IMPORT\\Plan.dwg"));
    ASSERT_TRUE(source.open(QIODevice::Append));
    source.write("mehr");
    source.close();
    // Writing to the file changed its modification time, so touch sets it back to the date the
    // question is expected to show.
    touch("C:\\IMPORT\\Plan.dwg", QDateTime(QDate(2026, 6, 1), QTime(8, 0, 0)));
    const QString target = prefix.host(kNord + "Plan.dwg");
    // Reads a host file whole; an unreadable file gives an empty array.
    auto bytes = [](const QString &host) {
        QFile file(host);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes(target);
    const QByteArray imported = bytes(source.fileName());
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        // The expected question names both files with size and date and time, joined by CRLF
        // pairs, and asks Yes or No.
        const kv::MessageRequest question{
            .owner = &page,
            .text = QStringLiteral("Datei \r\n\r\nPlan.dwg, %1 Bytes\r\n03.05.2026, 10:15:07\r\n\r\n mit Datei "
                                   "\r\nC:\\IMPORT\\Plan.dwg, %2 Bytes\r\n01.06.2026, 08:00:00\r\n\r\n überschreiben?")
                        .arg(before.size())
                        .arg(imported.size()),
            .caption = QStringLiteral("Datei überschreiben?"),
            .icon = kv::MessageIcon::Warning,
            .buttons = kv::MessageButtons::YesNo};

        // No keeps the drawing; the new file is copied all the same, in order.
        ui.answerFiles({"C:\\IMPORT\\Plan.dwg", "C:\\IMPORT\\Neu.dwg"});
        // No is answered for the only clash, Plan.dwg, so the target keeps its old bytes.
        ui.answerMessage(kv::MessageAnswer::No);
        // LOADDWG asks for files through a multi-select dialog titled "Zeichnungen importieren"
        // and copies the answered files in the order given.
        page.LOADDWG();
        EXPECT_EQ(ui.fileRequests().last().title, QStringLiteral("Zeichnungen importieren"));
        EXPECT_TRUE(ui.fileRequests().last().multiSelect);
        EXPECT_EQ(ui.messages().last(), question);
        EXPECT_EQ(bytes(target), before);
        EXPECT_TRUE(QFile::exists(prefix.host(kNord + "Neu.dwg")));

        // Yes replaces it.
        ui.answerMessage(kv::MessageAnswer::Yes);
        // IMPORTDWG takes the file list directly, without a file dialog; with Yes answered, the
        // target gets the imported bytes.
        page.IMPORTDWG({"C:\\IMPORT\\Plan.dwg"});
        EXPECT_EQ(bytes(target), imported);

        // Dropped onto its own folder from the host: Yes leaves it whole.
        ui.answerMessage(kv::MessageAnswer::Yes);
        // The source is the target's own host path, so even after Yes its bytes must stay those
        // imported just before.
        page.IMPORTDWG({target});
        EXPECT_EQ(bytes(target), imported);
        EXPECT_TRUE(handled.isEmpty());
    });
}

// A start file set on the page wins over the selection only when it exists; it is emptied once
// opened. A missing one is kept and the selection opens instead.
TEST_F(DrawingsPageTest, OpenTakesAStartFileOnceAndSendsNoNameThatCarriesALineBreak)
{
    writeDrawing(kNord + "Plan.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    writeDrawing(kNord + "Bestand.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    writeFile(kNord + "Lage\nplan.dxf");
    // The drawing the CAD system shows: its active one.
    const auto shown = [&] {
        const cadsim::AcadApplication *application = cad->application();
        return application && application->activeDocument() ? application->activeDocument()->fullName() : QString();
    };
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        const QString workFolder = currentFolder();
        clickFile(page, QStringLiteral("Bestand.dwg"));
        const struct
        {
            const char *what;
            QString startFile;
            QString opened;
            QString startFileAfter;
        } cases[] = {
            {"a start file missing: the selection", "Fehlt.dwg", kNord + "Bestand.dwg", "Fehlt.dwg"},
            {"a start file present: opened, then emptied", "Plan.dwg", kNord + "Plan.dwg", {}},
            {"no start file: the selection", {}, kNord + "Bestand.dwg", {}},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            if (!c.startFile.isEmpty())
                page.STARTDATEI(c.startFile);
            cad->journal().clear();
            page.PB_BEARBEITEN();
            EXPECT_EQ(shown(), c.opened);
            EXPECT_EQ(page.startFile(), c.startFileAfter);
            EXPECT_EQ(currentFolder(), workFolder);
        }
        // Clears the start file so the line-break case below opens the selection.
        page.STARTDATEI(QString());

        // A line break in the name: the builder refuses it, and the warning names why.
        chooseMask(page, QStringLiteral("*.DXF"));
        clickFile(page, QStringLiteral("Lage\nplan.dxf"));
        cad->journal().clear();
        ui.answerMessage(kv::MessageAnswer::Ok);
        page.PB_BEARBEITEN();
        // DP2 is asked for the same path directly. Its non-empty reason must appear in parentheses
        // after the error sentence of the warning, and no command may reach the CAD system.
        const QString refusal = acad::cmd::DP2(kNord + "Lage\nplan.dxf").reason();
        ASSERT_FALSE(refusal.isEmpty());
        EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Zeichnung bearbeiten!"));
        EXPECT_TRUE(ui.messages().last().text.startsWith(
            QStringLiteral("Beim Start der Zeichnung ist ein Fehler aufgetreten.\r\n(") + refusal + u')'))
            << ui.messages().last().text.toStdString();
        EXPECT_TRUE(commandsOf(*cad).isEmpty()) << commandsOf(*cad).join(u'\n').toStdString();
        EXPECT_EQ(currentFolder(), workFolder);
        EXPECT_TRUE(handled.isEmpty());
    });
}

// The template path reaches the CAD system only when the CHKB_PROTOTYP box is unchecked; checked
// means the template is ignored. The window's LPROTOTYP follows the same choice. For either choice
// the new drawing's window is maximised and brought to the front.
TEST_F(DrawingsPageTest, NewRaisesTheDrawingsWindowAndTakesTheTemplateOnlyWhenAsked)
{
    const QString drawingTemplate = QStringLiteral("C:\\ZONARA\\USR\\VORLAGE.DWT");
    writeDrawing(drawingTemplate, QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &window, TAB_ZEICHN &page) {
        const struct
        {
            QString name;
            bool ignoreTemplate;
        } cases[] = {{"MitVorlage", false}, {"OhneVorlage", true}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name.toStdString());
            cad->journal().clear();
            testsupport::whenModalShows<WDLGACADSTART>([&](WDLGACADSTART &dialog) {
                dialog.ZEICHNUNGSNAME(c.name);
                dialog.PROTOTYP(drawingTemplate);
                // The checkbox is found by object name and set directly.
                dialog.findChild<QAbstractButton *>(QStringLiteral("CHKB_PROTOTYP"))->setChecked(c.ignoreTemplate);
                dialog.PB_OK();
            });
            page.PB_NEU();
            EXPECT_EQ(window.LPROTOTYP().toBool(), !c.ignoreTemplate);
            // A call mentions the template path only when the template is used.
            EXPECT_EQ(cadCalls().filter(drawingTemplate).isEmpty(), c.ignoreTemplate)
                << cadCalls().join(u'\n').toStdString();
            // The caption is "AutoCAD Map - [" plus the full path of the new drawing with .DWG
            // appended, and a closing bracket.
            const QString caption = QStringLiteral("AutoCAD Map - [") + kNord + c.name + QStringLiteral(".DWG]");
            QStringList shown;
            for (const cadsim::Journal::Entry &entry : cad->journal().entries({cadsim::Journal::Kind::Window}))
                shown.append(entry.text);
            // Among the window entries for that caption there must be exactly these two, maximised
            // first and brought to the front second.
            EXPECT_EQ(shown.filter(caption), (QStringList{"maximiert: " + caption, "im Vordergrund: " + caption}));
        }
        EXPECT_TRUE(handled.isEmpty());
    });
}

TEST_F(DrawingsPageTest, AttachFromADrivesRootSendsTheDrawingOnThatRoot)
{
    {
        // The record is changed in its own block so the table object is gone before the page is
        // opened.
        PM_DB table;
        ASSERT_TRUE(table.SeekProject(QStringLiteral("Nord")));
        table.FieldPut(u"Z_PFAD", QStringLiteral("D:\\"));
        table.Commit();
    }
    writeDrawing(QStringLiteral("D:\\Plan.dwg"), QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        const QString workFolder = currentFolder();
        page.refresh();
        clickFile(page, QStringLiteral("Plan.dwg"));
        cad->journal().clear();
        // Clicking the button goes through its signal rather than calling the slot.
        clickButton(page, "PBZUORDNEN");
        // The path sent is the drive root plus the file name, with a single doubled separator.
        EXPECT_EQ(commandsOf(*cad),
                  (QStringList{"(ZA_MapAttach \"D:\\\\Plan.dwg\") ", "(command \"_mapwspace\" \"_on\") "}));
        EXPECT_EQ(currentFolder(), workFolder);
    });
}

TEST_F(DrawingsPageTest, AttachStartsNoCadSystem)
{
    writeDrawing(kNord + "Plan.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &page) {
        const QString workFolder = currentFolder();
        // The CAD system is stopped first so the attach meets it not running.
        if (cad->isRunning())
            cad->quit();
        clickFile(page, QStringLiteral("Plan.dwg"));
        cad->journal().clear();
        page.PBZUORDNEN();
        // Attaching must not start the CAD system, and with none running nothing is sent.
        EXPECT_FALSE(cad->isRunning());
        EXPECT_TRUE(commandsOf(*cad).isEmpty());
        EXPECT_EQ(currentFolder(), workFolder);
    });
}

TEST_F(DrawingsPageTest, BilanzShowsTheViewerInTheAreaWhateverTheProjectWindowsStateAndOnlyOnce)
{
    writeDrawing(kNord + "Plan.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    writeBalanceTable(kNordAttributes + "FL_PLAN.DBF");
    WDTAFLBIL::registerWindowClass();
    // The guard removes the viewer's window class when the test ends, even after a failed
    // assertion.
    const auto unregister = qScopeGuard([] { frame::WindowClasses::instance().remove(u"WDTAFLBIL"); });
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &shell, WDTAPM &window, TAB_ZEICHN &page) {
        QMdiArea *area = shell.mdiArea();
        auto *projectFrame = qobject_cast<QMdiSubWindow *>(window.parentWidget());
        ASSERT_TRUE(projectFrame);
        // Collects the MDI sub-windows whose widget is a balance viewer, so the test can count
        // viewers in the area.
        const auto viewerFrames = [&] {
            QList<QMdiSubWindow *> frames;
            for (QMdiSubWindow *frame : area->subWindowList()) {
                if (qobject_cast<WDTAFLBIL *>(frame->widget()))
                    frames.append(frame);
            }
            return frames;
        };
        const struct
        {
            const char *state;
            void (QWidget::*show)();
        } states[] = {{"maximiert", &QWidget::showMaximized}, {"normal", &QWidget::showNormal}};
        for (const auto &state : states) {
            SCOPED_TRACE(state.state);
            (projectFrame->*state.show)();
            area->setActiveSubWindow(projectFrame);
            clickFile(page, QStringLiteral("Plan.dwg"));
            // Clicked again with the project window in front, then with the viewer minimised.
            for (int click = 1; click <= 3; ++click) {
                SCOPED_TRACE(click);
                clickButton(page, "PBFLAECHE");
                const QList<QMdiSubWindow *> frames = viewerFrames();
                ASSERT_EQ(frames.size(), 1) << "one viewer in the window menu";
                EXPECT_TRUE(frames.first()->isVisible());
                EXPECT_FALSE(frames.first()->isMinimized());
                EXPECT_TRUE(frames.first()->widget()->isVisible());
                EXPECT_EQ(area->activeSubWindow(), frames.first());
                // The project frame is reactivated so the next click must raise the viewer again.
                area->setActiveSubWindow(projectFrame);
                if (click == 2)
                    frames.first()->showMinimized();
            }
            // The viewer is closed and deleted so the next state starts without one.
            viewerFrames().first()->close();
            deleteClosedWindows();
            EXPECT_TRUE(viewerFrames().isEmpty());
        }
    });
}

// The automation call CreateDB recreates the drawing's tables. Before that it must end the balance
// viewer opened from the drawings page; for each kind, in the letter case given, the call returns
// "1" and no viewer is left.
TEST_F(DrawingsPageTest, CreateDbEndsTheDrawingsPagesViewerOfThatDrawing)
{
    writeDrawing(kNord + "Plan.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    writeBalanceTable(kNordAttributes + "FL_PLAN.DBF");
    WDTAFLBIL::registerWindowClass();
    const auto unregister = qScopeGuard([] { frame::WindowClasses::instance().remove(u"WDTAFLBIL"); });
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, WDTAPM &window, TAB_ZEICHN &page) {
        // An automation reference on the project window carries the CreateDB and CloseDB calls.
        const kv::AutomationRef client(&window);
        // The count of boxes before the loop must be the same after it: none are shown.
        const qsizetype boxes = ui.messages().size();
        for (const char *kind : {"LI", "fl", "ME"}) {
            SCOPED_TRACE(kind);
            clickFile(page, QStringLiteral("Plan.dwg"));
            clickButton(page, "PBFLAECHE");
            ASSERT_EQ(KOR2000::running()->balanceViewers().size(), 1);
            // The drawing side recreates the drawing's tables: the viewer ends first.
            EXPECT_EQ(client.call(QStringLiteral("CreateDB"), {QStringLiteral("Plan"), QStringLiteral("2"),
                                                                QString::fromLatin1(kind)}),
                      QVariant(QStringLiteral("1")));
            EXPECT_TRUE(KOR2000::running()->balanceViewers().isEmpty());
            client.call(QStringLiteral("CloseDB"));
            deleteClosedWindows();
            // The areas table is written again so the next round can open a viewer on it.
            writeBalanceTable(kNordAttributes + "FL_PLAN.DBF");
        }
        EXPECT_EQ(ui.messages().size(), boxes);
    });
}

// The viewer is asked for with the shell window as owner, and with the table path and false as
// arguments.
TEST_F(DrawingsPageTest, TheBalanceViewerBelongsToTheMainWindow)
{
    writeDrawing(kNord + "Plan.dwg", QDateTime(QDate(2026, 5, 3), QTime(10, 15)));
    // A plain file is enough here, since the recording factory never opens the table.
    writeFile(kNordAttributes + "FL_PLAN.DBF");
    QList<QPair<QWidget *, QVariantList>> created;
    // The factory records each request and returns no window, so the test checks only owner and
    // arguments.
    frame::WindowClasses::instance().add(QStringLiteral("WDTAFLBIL"),
                                         [&](QWidget *owner, const QVariantList &arguments) -> QWidget * {
                                             created.append({owner, arguments});
                                             return nullptr;
                                         });
    const auto unregister = qScopeGuard([] { frame::WindowClasses::instance().remove(u"WDTAFLBIL"); });
    onDrawingsPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &shell, WDTAPM &, TAB_ZEICHN &page) {
        clickFile(page, QStringLiteral("Plan.dwg"));
        clickButton(page, "PBFLAECHE");
        ASSERT_EQ(created.size(), 1);
        EXPECT_EQ(created.first().first, &shell);
        EXPECT_EQ(created.first().second, (QVariantList{kNordAttributes + "FL_PLAN.DBF", false}));
    });
}
