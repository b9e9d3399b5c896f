// The application object as the drawing side reaches it: a second process
// calls the started program over the session bus (each table below is one run
// of the client), and the members that need a closer look are called in this
// process through the same dispatcher.

#include "projects/wdtapm.h"

#include "gui/closewindow.h"
#include "frame/help/helpaddress.h"
#include "frame/myshellwindow.h"
#include "gui/windowclasses.h"
#include "settings/globals.h"
#include "frame/start/comcomponent.h"
#include "frame/welcome/wdtainfo.h"

#include "platform/automation/automationref.h"
#include "platform/automation/collection.h"
#include "platform/automation/progidregistry.h"
#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/table.h"
#include "xbase/tablefile.h"

#include "../help/recordinghelpgateway.h"
#include "../start/startfixture.h"
#include "runprogram.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <iomanip>
#include <iostream>

namespace {

using kv::AutomationRef;

// The table that the bus client creates and writes; the first test waits for it to be closed and
// then reads it back.
const QString kKommunal = QStringLiteral("C:\\ZONARA\\DBK\\KOMMUNAL.DBF");

// One row of a table the test shows: the call, what the client got, the log line.
struct Row
{
    const char *key;    // the client's name for the result
    const char *call;   // as the client wrote it
    const char *result; // as the client printed it
    const char *log;    // the activity log's line; "" for none
};

// Prints the rows as a table, for a person reading the test's output.
void printTable(const char *title, const QList<Row> &rows)
{
    std::cout << '\n' << title << '\n';
    // Pads the call to 80 columns and the result to 34, so that the log line starts in the same
    // column on every row.
    for (const Row &row : rows)
        std::cout << "  " << std::left << std::setw(80) << row.call << std::setw(34) << row.result << row.log << '\n';
}

// Each test starts with the WDTAPM window class registered, the project "Straße Süd" added, and
// the WSLC table written; the destructor removes the class again.
class AutomationTest : public StartTest
{
protected:
    AutomationTest()
    {
        WDTAPM::registerWindowClass();
        addProject(QStringLiteral("Straße Süd"));
        writeWslc();
    }
    ~AutomationTest() override { frame::WindowClasses::instance().remove(u"WDTAPM"); }

    // The WSLC key codes of the work folder.
    static void writeWslc()
    {
        const QString path = QStringLiteral("C:\\ZONARA\\DBK\\WSLC.DBF");
        // Each field is given as its name, its type letter and its length.
        xbase::createTable(path, {{QStringLiteral("CODE_NR"), 'C', 20}, {QStringLiteral("DESCRIPT"), 'C', 100},
                                  {QStringLiteral("FREMD_CODE"), 'C', 20}, {QStringLiteral("SPECIFY"), 'C', 100}});
        xbase::Table table;
        table.open(path);
        // Two codes: ABC maps to 10200's neighbour 10100, and AB to 10200. The client's
        // CODEWSLCTOKOR("ab") gets 10200, while "A" gets "", because the match ignores case but
        // must cover the whole code, not a prefix.
        for (const auto &[code, number, text] : {std::tuple{"ABC", "10100", "Wohnbaufläche"},
                                                 std::tuple{"AB", "10200", "Mischgebiet"}}) {
            table.append();
            table.setValue(u"FREMD_CODE", QString::fromLatin1(code));
            table.setValue(u"CODE_NR", QString::fromLatin1(number));
            table.setValue(u"DESCRIPT", QString::fromUtf8(text));
            table.save();
        }
    }

    // Starts the program, serving on the bus when asked, opens the project
    // "Straße Süd" and runs the body in the message loop.
    void run(bool serveOnBus, const std::function<void(KOR2000 &, MYSHELLWINDOW &)> &body)
    {
        KOR2000 &app = makeApplication({}, serveOnBus);
        app.setMessageLoop([&] {
            MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
            ASSERT_TRUE(shell);
            // Closes the project-loading window and opens the test project, so that the members
            // asking for the active project have one.
            frame::closeWindow(shell->NPROJEKTLADEN());
            shell->DATEIPROJEKTBEARBEITEN(QStringLiteral("Straße Süd"));
            body(app, *shell);
            shell->close();
        });
        app.START();
    }

    // Runs the client while the program keeps serving its calls; its values.
    static QMap<QString, QString> runClient(const QString &mode)
    {
        // Runs the client program named by the build macro, passing the mode; the program keeps
        // serving its calls meanwhile.
        const testsupport::ProgramOutput run =
            testsupport::runProgramServing(QStringLiteral(KORVANEL_AUTOMATION_CLIENT), {mode});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // The client's output, one key=value line per result, turned into a map.
        return testsupport::keyValueLines(run.out);
    }

    // The activity log's lines of automation requests.
    QStringList requestLines() const { return logLines().filter(QRegularExpression(QStringLiteral("^ActiveX-Anfrage: "))); }

    // Converts the Windows-style path to the host path before asking whether the table is open.
    static bool tableOpen(const QString &path) { return xbase::TableFile::isOpen(winpath::resolve(path)); }
};

TEST_F(AutomationTest, ASecondProcessCallsTheApplicationOverTheSessionBus)
{
    // The bus tests need a session bus; without one they are skipped rather than failed.
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    const QList<Row> rows{
        {"name", "NAME", "\"Korvanel2000-ActiveXServer\"", ""},
        {"sys", "GETSYSTEMINFO(\" sys-pfad \")", "\"C:\\ZONARA\\SYS\\\"", "ActiveX-Anfrage: GetSystemInfo SYS-PFAD"},
        {"drive", "GetSystemInfo(\"LAUFWERK\")", "\"C:\"", "ActiveX-Anfrage: GetSystemInfo LAUFWERK"},
        {"project", "GETSYSTEMINFO(\"AKTIVES-PROJEKT\")", "\"STRASSE_SUED\"",
         "ActiveX-Anfrage: GetSystemInfo AKTIVES-PROJEKT"},
        {"unknown", "GETSYSTEMINFO(\"Sonstwas\")", "\"\"", "ActiveX-Anfrage: GetSystemInfo SONSTWAS"},
        {"path1", "DEFAULTFILEPATH = \"C:\\Daten \"; DEFAULTFILEPATH", "\"C:\\Daten\\\"", ""},
        {"path2", "DefaultFilePath = \"\"; DEFAULTFILEPATH", "\"\\\"", ""},
        {"visible1", "VISIBLE (written at start, before the shell)", "FALSCH", ""},
        {"visible2", "VISIBLE = WAHR; Visible", "WAHR", ""},
        {"copy", "COPY(\"Zeile 1|Zeile 2\")", "1", "ActiveX-Anfrage: Copy (Clipboard)Zeile 1|Zeile 2"},
        {"wslcopen1", "OPENWSLCDB", "\"1\"", "ActiveX-Anfrage: OpenWSLCDB"},
        {"wslcopen2", "OPENWSLCDB", "\"0\"", "ActiveX-Anfrage: OpenWSLCDB"},
        {"wslccode", "CODEWSLCTOKOR(\"ab\")", "\"10200\"", "ActiveX-Anfrage: CodeWSLCToKor ab"},
        {"wslcprefix", "CODEWSLCTOKOR(\"A\")", "\"\"", "ActiveX-Anfrage: CodeWSLCToKor A"},
        {"wslcdescription", "GETWSLCDESCRIPTION(\"AB\")", "\"Mischgebiet\"", "ActiveX-Anfrage: GetWSLCDescription AB"},
        {"wslcfield", "GETWSLCFIELD(\"KEINFELD\", \"AB\")", "\"\"", "ActiveX-Anfrage: GetWSLCField KEINFELD AB"},
        {"wslcclose1", "CLOSEWSLCDB", "\"1\"", "ActiveX-Anfrage: CloseWSLCDB"},
        {"wslcclose2", "CLOSEWSLCDB", "\"0\"", "ActiveX-Anfrage: CloseWSLCDB"},
        {"createdb", "CREATEDB(\"KOMMUNAL.DBF\", \"CODE_NR-C-20-0;FLAECHE-N-12-2;OK-L-1-0;AM-D-8-0\")", "1", ""},
        {"createbad", "CREATEDB(\"FALSCH.DBF\", \"CODE_NR-X-20-0\")", "0", ""},
        {"ok1", "OPENDB(...).FIELDPUT(\"OK\", \"1\"); FIELDGET(\"OK\")", "\"1\"", ""},
        {"ok0", "FIELDPUT(\"OK\", \"0\"); FIELDGET(\"OK\")", "\"0\"", ""},
        {"ok", "FIELDPUT(\"OK\", \"\"); FIELDGET(\"OK\")", "\"0\"", ""},
        {"okja", "FIELDPUT(\"OK\", \"ja\"); FIELDGET(\"OK\")", "\"0\"", ""},
        {"amempty", "FIELDGET(\"AM\") of an empty date", "\"  .  .    \"", ""},
        {"am", "FIELDPUT(\"AM\", \"24.12.2002\"); FieldGet(\"am\")", "\"24.12.2002\"", ""},
        {"sameproject", "APPLICATIONWINDOW.OPENPROJECTS.Item(\"STRASSE_SUED\") = ACTIVEDOCUMENT", "WAHR", ""},
        {"teststring", "...Item(\"STRASSE_SUED\").TESTSTRING", "\"Ich bin das Projekt Straße Süd\"", ""},
        {"aktivesprojekt", "APPLICATIONWINDOW.AKTIVESPROJEKT", "\"Strasse_Sued\"", ""},
        {"count", "APPLICATIONWINDOW.OPENPROJECTS.Count", "1", ""},
        {"remove", "APPLICATIONWINDOW.OPENPROJECTS.Remove(\"STRASSE_SUED\")", "abgelehnt: kein Element", ""},
        {"import", "IMPORTPOINTSFROMDB (no IMPPOINT.EXE)", "0", ""},
        {"start", "START", "abgelehnt: kein Element", ""},
        {"quit", "QUIT", "abgelehnt: kein Element", ""},
        {"ausis", "APPLICATIONWINDOW.AUSIS", "abgelehnt: kein Element", ""},
        {"closeprojekt", "APPLICATIONWINDOW.CLOSEPROJEKT", "abgelehnt: kein Element", ""},
        {"deletelater", "deleteLater", "abgelehnt: kein Element", ""},
        {"shutdown", "COMCOMPONENT.ShutDown", "abgelehnt: kein Element", ""},
    };
    printTable("Korvanel2000.Application over the session bus: call, result, log line", rows);

    run(true, [&](KOR2000 &app, MYSHELLWINDOW &shell) {
        // One OK for the box that IMPORTPOINTSFROMDB shows because IMPPOINT.EXE is missing.
        ui.answerMessage(kv::MessageAnswer::Ok); // IMPPOINT.EXE missing
        const qsizetype mark = requestLines().size();
        const QMap<QString, QString> values = runClient(QStringLiteral("table"));
        for (const Row &row : rows)
            EXPECT_EQ(values.value(QString::fromLatin1(row.key)), QString::fromUtf8(row.result)) << row.call;
        QStringList logs;
        // Only rows with a log line are expected, in row order, so the log must hold exactly these
        // request lines.
        for (const Row &row : rows) {
            if (*row.log)
                logs.append(QString::fromUtf8(row.log));
        }
        EXPECT_EQ(requestLines().mid(mark), logs);

        // The "|" in the COPY argument became a CRLF line break on the clipboard.
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Zeile 1\r\nZeile 2"));
        EXPECT_EQ(ui.messages().last(),
                  (kv::MessageRequest{.text = QStringLiteral("Ich habe das Programm zum Importieren der Punkte nicht "
                                                             "gefunden!\r\n(IMPPOINT.EXE fehlt!)"),
                                      .caption = QStringLiteral("Zonara Korvanel 5 Punktimport"),
                                      .icon = kv::MessageIcon::Error}));
        // The rows refused with "kein Element" changed nothing: the shell is still shown, the
        // server is still running, and the project is still open.
        EXPECT_TRUE(shell.isVisible());
        EXPECT_TRUE(app.COMCOMPONENT()->isStarted()) << "no client shut the server down";
        EXPECT_FALSE(app.isQuitting()) << "no client ended the program";
        EXPECT_EQ(shell.APROJEKTE().size(), 1) << "no client closed the project";
        EXPECT_EQ(shell.OPENPROJECTS()->count(), 1) << "no client took it out";

        // The client left the table open; it closes when the client has left the bus.
        EXPECT_TRUE(QTest::qWaitFor([] { return !tableOpen(kKommunal); }, 10000));
        xbase::Table written;
        written.open(kKommunal);
        written.goTop();
        EXPECT_EQ(written.valueTrimmed(u"CODE_NR").toString(), QStringLiteral("10100"));
        // OK reads false because the last FIELDPUT wrote "ja", and AM holds the date written as
        // 24.12.2002.
        EXPECT_EQ(written.value(u"OK"), QVariant(false));
        EXPECT_EQ(written.value(u"AM"), QVariant(QDate(2002, 12, 24)));
    });
}

TEST_F(AutomationTest, ShowMessageShowsEachTypeAsATopmostBox)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    const QList<Row> rows{
        {"info", "SHOWMESSAGE(\"info\", \"Zeile 1|Zeile 2\")", "(kein Wert)",
         "ActiveX-Anfrage: ShowMessage info Zeile 1|Zeile 2"},
        {"WARNING", "SHOWMESSAGE(\"WARNING\", \"Achtung\")", "(kein Wert)", "ActiveX-Anfrage: ShowMessage WARNING Achtung"},
        {" error ", "SHOWMESSAGE(\" error \", \"Fehler\")", "(kein Wert)", "ActiveX-Anfrage: ShowMessage  error  Fehler"},
        {"ZANT_INFO", "SHOWMESSAGE(\"ZANT_INFO\", \"nicht gezeigt\")", "(kein Wert)",
         "ActiveX-Anfrage: ShowMessage ZANT_INFO nicht gezeigt"},
        {"Hinweis", "SHOWMESSAGE(\"Hinweis\", \"Text\")", "(kein Wert)", "ActiveX-Anfrage: ShowMessage Hinweis Text"},
        {"long", "SHOWMESSAGE(250 × \"T\", 250 × \"Z\")", "(kein Wert)",
         "ActiveX-Anfrage: ShowMessage <200 × T>… (250 Zeichen) <200 × Z>… (250 Zeichen)"},
    };
    printTable("SHOWMESSAGE over the session bus: call, result, log line", rows);
    // The long type's arguments as the log and the box show them: cut, with their length.
    const QString longType = QString(200, u'T') + QStringLiteral("… (250 Zeichen)");
    const QString longText = QString(200, u'Z') + QStringLiteral("… (250 Zeichen)");
    const QString caption = QStringLiteral("Zonara Korvanel 5");
    // Five boxes for six calls: ZANT_INFO opens the about page instead of a box. Unknown types
    // such as "Hinweis" give a Programmfehler box naming the type in upper case.
    const QList<kv::MessageRequest> boxes{
        {.text = QStringLiteral("Zeile 1\r\nZeile 2"), .caption = caption, .icon = kv::MessageIcon::Information, .topmost = true},
        {.text = QStringLiteral("Achtung"), .caption = caption, .icon = kv::MessageIcon::Warning, .topmost = true},
        {.text = QStringLiteral("Fehler"), .caption = caption, .icon = kv::MessageIcon::Error, .topmost = true},
        {.text = QStringLiteral("Messagebox vom Typ HINWEIS nicht verfügbar!"),
         .caption = QStringLiteral("Programmfehler"),
         .icon = kv::MessageIcon::Information,
         .topmost = true},
        {.text = QStringLiteral("Messagebox vom Typ ") + longType + QStringLiteral(" nicht verfügbar!"),
         .caption = QStringLiteral("Programmfehler"),
         .icon = kv::MessageIcon::Information,
         .topmost = true},
    };

    run(true, [&](KOR2000 &, MYSHELLWINDOW &) {
        // One OK is queued for each expected box.
        for (qsizetype i = 0; i < boxes.size(); ++i)
            ui.answerMessage(kv::MessageAnswer::Ok);
        const qsizetype shown = ui.messages().size();
        const qsizetype mark = requestLines().size();
        const QMap<QString, QString> values = runClient(QStringLiteral("messages"));
        for (const Row &row : rows)
            EXPECT_EQ(values.value(QString::fromLatin1(row.key)), QString::fromUtf8(row.result)) << row.call;
        EXPECT_EQ(ui.messages().mid(shown), boxes);
        // "ZANT_INFO" opens the about page, owned by the application object.
        QList<WDTAINFO *> pages;
        // Looks only at visible top-level WDTAINFO widgets; exactly one is expected, and it has no
        // parent.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *page = qobject_cast<WDTAINFO *>(window); page && page->isVisible())
                pages.append(page);
        }
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages.first()->parentWidget(), nullptr);
        EXPECT_EQ(pages.first()->windowTitle(), QStringLiteral("Über Zonara Korvanel 5"));
        // Closed so that the page does not outlive the test.
        pages.first()->close();
        QStringList logs;
        for (const Row &row : rows)
            logs.append(QString::fromUtf8(row.log));
        // The row shows the long line abbreviated, so the actual expected line is put in its
        // place.
        logs.last() = QStringLiteral("ActiveX-Anfrage: ShowMessage ") + longType + u' ' + longText;
        EXPECT_EQ(requestLines().mid(mark), logs);
    });
}

TEST_F(AutomationTest, ShowGesetzOpensOnlyTheHelpFilesOfTheSysFolder)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    // The client's name, the file that reaches the help viewer ("" for none), the log line.
    const QList<Row> rows{
        {"baunvo", "SHOWGESETZ(\"baunvo\")", "BauNVO.qch", "ActiveX-Anfrage: ShowGesetz BAUNVO"},
        {"korva5", "SHOWGESETZ(\"korva5\")", "korva5.qch", "ActiveX-Anfrage: ShowGesetz KORVA5"},
        {"BAUGB.CHM", "SHOWGESETZ(\"BAUGB.CHM\") without BAUGB.QCH", "", "ActiveX-Anfrage: ShowGesetz BAUGB.CHM"},
        {" korva5_kv.hlp ", "SHOWGESETZ(\" korva5_kv.hlp \") without its page", "",
         "ActiveX-Anfrage: ShowGesetz KORVA5_KV.HLP"},
        {"..\\PRG\\X.EXE", "SHOWGESETZ(\"..\\PRG\\X.EXE\")", "", "ActiveX-Anfrage: ShowGesetz ..\\PRG\\X.EXE"},
        {"C:\\X\\BAUGB.CHM", "SHOWGESETZ(\"C:\\X\\BAUGB.CHM\")", "", "ActiveX-Anfrage: ShowGesetz C:\\X\\BAUGB.CHM"},
        {"BAUGB.EXE", "SHOWGESETZ(\"BAUGB.EXE\")", "", "ActiveX-Anfrage: ShowGesetz BAUGB.EXE"},
        {"FOO", "SHOWGESETZ(\"FOO\")", "", "ActiveX-Anfrage: ShowGesetz FOO"},
    };
    printTable("SHOWGESETZ over the session bus: call, file reaching the help viewer, log line", rows);

    run(true, [&](KOR2000 &, MYSHELLWINDOW &) {
        // Without BAUGB.QCH, the call for BAUGB.CHM has no help file to reach.
        QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\SYS\\BAUGB.QCH")));
        prefix.writeFile(QStringLiteral("C:\\ZONARA\\PRG\\X.EXE"), "#!/bin/sh\n");
        // A help file outside the SYS folder must not be used even when the name matches.
        prefix.writeFile(QStringLiteral("C:\\X\\BAUGB.QCH"), "not ours");
        RecordingHelpGateway gateway;
        const qsizetype mark = requestLines().size();
        const QMap<QString, QString> values = runClient(QStringLiteral("laws"));

        QStringList reached;
        for (const HelpRequest &request : gateway.requests) {
            EXPECT_EQ(request.owner, nullptr);
            EXPECT_EQ(request.command, frame::HelpCommand::DisplayTopic);
            // Each request's address is turned into a host path, and only its file name is
            // compared.
            reached.append(QFileInfo(winpath::resolve(frame::helpFileForm(request.address))).fileName());
        }
        QStringList expected;
        QStringList logs;
        for (const Row &row : rows) {
            // SHOWGESETZ returns no value for any argument.
            EXPECT_EQ(values.value(QString::fromLatin1(row.key)), QStringLiteral("(kein Wert)")) << row.call;
            if (*row.result)
                expected.append(QString::fromLatin1(row.result));
            logs.append(QString::fromLatin1(row.log));
        }
        EXPECT_EQ(reached, expected);
        EXPECT_EQ(requestLines().mid(mark), logs);
        // No argument, not even an executable path, started a program or opened a document.
        EXPECT_TRUE(ui.startedPrograms().isEmpty());
        EXPECT_TRUE(ui.openedDocuments().isEmpty());
    });
}

TEST_F(AutomationTest, MembersCalledBeforeTheShellAndTheWorkFolderExistAnswerEmpty)
{
    // The application is made but not started, so neither the shell nor the work folder exists
    // yet.
    KOR2000 &app = makeApplication();
    const AutomationRef client(&app);
    // Writing true to VISIBLE before the shell exists changes nothing; it still reads false.
    client.put(QStringLiteral("VISIBLE"), true);
    EXPECT_EQ(client.get(QStringLiteral("VISIBLE")), QVariant(false));
    EXPECT_TRUE(client.getObject(QStringLiteral("APPLICATIONWINDOW")).isNull());
    for (const char *word : {"AKTIVES-PROJEKT", "SYS-PFAD", "DBK-PFAD"})
        EXPECT_EQ(client.call(QStringLiteral("GETSYSTEMINFO"), {QString::fromLatin1(word)}), QVariant(QString())) << word;
    EXPECT_EQ(client.get(QStringLiteral("WORKINGDIRECTORY")), QVariant(QString()));
    // STARTOBJVW answers with the application object itself.
    EXPECT_EQ(client.getObject(QStringLiteral("STARTOBJVW"), {QStringLiteral("10100")}).object(), &app);
    client.put(QStringLiteral("VISIBLE"), QStringLiteral("ja")); // not a logical: nothing changes
    EXPECT_EQ(client.get(QStringLiteral("VISIBLE")), QVariant(false));
}

TEST_F(AutomationTest, FoldersFollowTheWorkFolderWhateverItsLetterCase)
{
    run(false, [&](KOR2000 &app, MYSHELLWINDOW &) {
        const AutomationRef client(&app);
        EXPECT_EQ(client.get(QStringLiteral("FULLNAME")), QVariant(QStringLiteral("C:\\ZONARA\\DBK\\KORVANEL")));
        EXPECT_EQ(client.get(QStringLiteral("FULLNAMEDIRECTORY")), QVariant(QStringLiteral("C:\\ZONARA\\DBK\\")));
        EXPECT_EQ(client.get(QStringLiteral("WORKINGDIRECTORY")), QVariant(QStringLiteral("C:\\ZONARA\\DBK\\")));
        EXPECT_EQ(client.get(QStringLiteral("DEFAULTFILEPATH")), QVariant(QStringLiteral("C:\\ZONARA\\DBK\\")));

        // The work folder is saved before changing it and restored at the end; EXPECT failures do
        // not return early, so the restore always runs.
        const QString workFolder = globals().gcDBKPath;
        globals().gcDBKPath = QStringLiteral("C:\\Zonara\\dbk\\");
        // The root's letter case follows the work folder, as in "C:\Zonara", while the sibling
        // folder names stay upper case; the lower-case request word "gfk-pfad" is still
        // recognised.
        const std::pair<const char *, const char *> cases[] = {
            {"DBK-PFAD", "C:\\Zonara\\dbk\\"}, {"SYS-PFAD", "C:\\Zonara\\SYS\\"}, {"gfk-pfad", "C:\\Zonara\\GFK\\"},
            {"USR-PFAD", "C:\\Zonara\\USR\\"},  {"PRG-PFAD", "C:\\Zonara\\PRG\\"}, {"DGM-PFAD", "C:\\Zonara\\DGM\\"},
        };
        for (const auto &[word, folder] : cases)
            EXPECT_EQ(client.call(QStringLiteral("GETSYSTEMINFO"), {QString::fromLatin1(word)}),
                      QVariant(QString::fromLatin1(folder)))
                << word;
        globals().gcDBKPath = workFolder;
    });
}

TEST_F(AutomationTest, CreateDbRefusesBadFieldDefinitionsAndATableThisProgramHasOpen)
{
    run(false, [&](KOR2000 &app, MYSHELLWINDOW &) {
        const AutomationRef client(&app);
        // 1 means created and 0 means refused. "NAME-C-10" without decimals is accepted. Refused
        // are: empty or missing parts, a non-numeric or 300 length, an empty type, a name starting
        // with a digit, and the same name twice.
        const std::pair<const char *, int> definitions[] = {
            {"CODE_NR-C-20-0;FLAECHE-N-12-2", 1}, {"NAME-C-10", 1},   {"", 0},           {";", 0},
            {"NAME", 0},                          {"NAME-C", 0},      {"NAME-C-abc-0", 0}, {"NAME-C-300-0", 0},
            {"NAME--10-0", 0},                    {"1NAME-C-10-0", 0}, {"A-C-1-0;A-N-5-0", 0},
        };
        for (const auto &[definition, result] : definitions)
            EXPECT_EQ(client.call(QStringLiteral("CREATEDB"),
                                  {QStringLiteral("FELDER.DBF"), QString::fromLatin1(definition)}),
                      QVariant(result))
                << definition;

        // A name without the .DBF extension still creates KOMMUNAL.DBF.
        EXPECT_EQ(client.call(QStringLiteral("CREATEDB"), {QStringLiteral("KOMMUNAL"), QStringLiteral("A-C-10-0")}),
                  QVariant(1));
        const AutomationRef table = client.getObject(QStringLiteral("OPENDB"), {QStringLiteral("KOMMUNAL")});
        // While OPENDB holds the table, creating it again under any letter case is refused.
        EXPECT_EQ(client.call(QStringLiteral("CREATEDB"), {QStringLiteral("kommunal.dbf"), QStringLiteral("B-C-10-0")}),
                  QVariant(0));
        // Field A at position 1 shows that the refused call left the original table in place.
        EXPECT_EQ(table.call(QStringLiteral("FieldPos"), {QStringLiteral("A")}), QVariant(1));
        table.call(QStringLiteral("Close"));
        // After Close, the same call replaces the table, which now has B as its first field.
        EXPECT_EQ(client.call(QStringLiteral("CREATEDB"), {QStringLiteral("kommunal.dbf"), QStringLiteral("B-C-10-0")}),
                  QVariant(1));
        xbase::Table replaced;
        replaced.open(kKommunal);
        EXPECT_EQ(replaced.fieldName(1), QStringLiteral("B"));
    });
}

TEST_F(AutomationTest, APathLongerThanAnyTheHostOpensNamesNoTableAndReachesTheBoxBounded)
{
    run(false, [&](KOR2000 &app, MYSHELLWINDOW &) {
        const AutomationRef client(&app);
        // "C:\" plus 10 × 1024 × 1024 N characters makes 10485763 characters; the box shows the
        // first 200 characters, which are "C:\" followed by 197 N's, and then the total length.
        const QString huge = QStringLiteral("C:\\") + QString(10 * 1024 * 1024, u'N');
        const qsizetype shown = ui.messages().size();
        ui.answerMessage(kv::MessageAnswer::Ok);
        // OPENDB throws a kv::Error to the client and shows one box, answered by the queued OK.
        EXPECT_THROW(client.getObject(QStringLiteral("OPENDB"), {huge}), kv::Error);
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_EQ(ui.messages().last().text, QStringLiteral("Ich konnte die Datei C:\\") + QString(197, u'N')
                                                 + QStringLiteral("… (10485763 Zeichen) nicht öffnen!"));

        EXPECT_EQ(client.call(QStringLiteral("CREATEDB"), {huge, QStringLiteral("A-C-10-0")}), QVariant(0));
        // CREATEDB with the same path only returns 0.
        EXPECT_EQ(ui.messages().size(), shown + 1) << "a refused creation shows no box";
    });
}

// Stands in for the point-import program's automation server.
class PointImport : public QObject
{
};

TEST_F(AutomationTest, ImportPointsReachesThePointImportProgramWhenItIsThere)
{
    run(false, [&](KOR2000 &app, MYSHELLWINDOW &) {
        const AutomationRef client(&app);
        // An empty IMPPOINT.EXE is enough for the program to count as present, so no box is shown.
        prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\IMPPOINT.EXE"), "");
        const qsizetype shown = ui.messages().size();
        // With the program present but no class registered under its identifier, the call returns
        // 0.
        EXPECT_EQ(client.call(QStringLiteral("IMPORTPOINTSFROMDB")), QVariant(0)) << "no server for it";

        PointImport server;
        kv::ProgIdRegistry::instance().registerClass(QStringLiteral("{6A1E0B6C-2C1F-4B0F-9B7E-5D3C2A1B0F11}"),
                                                     {QStringLiteral("MDPOINTS.Application")}, [&] { return &server; });
        // Once the factory is registered, the call reaches the server and returns 1.
        EXPECT_EQ(client.call(QStringLiteral("IMPORTPOINTSFROMDB")), QVariant(1));
        kv::ProgIdRegistry::instance().unregisterClass(QStringLiteral("{6A1E0B6C-2C1F-4B0F-9B7E-5D3C2A1B0F11}"));
        EXPECT_EQ(ui.messages().size(), shown) << "no box while the program is there";
    });
}

} // namespace
