// The smaller commands of the shell, each from its menu item or through the
// menu dispatch: memory figures, licence terms, home page and support mail,
// point import, structure print, and the outside programs.

#include "shellcommandsfixture.h"

#include "pdfprintoutput.h"

#include "frame/emptyshellmenu.h"
#include "gui/inifilespec.h"
#include "gui/registryaccess.h"
#include "settings/registrykeys.h"
#include "frame/wdlglizenz.h"

#include "platform/automation/progidregistry.h"
#include "platform/report/rpreport.h"
#include "report/reportengine.h"
#include "tables/ensuredictionarytables.h"
#include "platform/text/codepage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

namespace {

using kv::MessageAnswer;

class Commands : public ShellCommandsTest
{
protected:
    // Writes a value under the product key in HKEY_LOCAL_MACHINE, where the Internet-menu commands
    // in these tests find their addresses.
    void setMachine(const char *name, const QString &value) const
    {
        RegistryWrite(QStringLiteral("LM"), frame::kProductKey, QString::fromLatin1(name), value);
    }

    // Creates the file and then sets its modification time; because this helper returns void, a
    // failed ASSERT here ends only the helper and the test goes on.
    void writeDated(const QString &path, QDate date) const
    {
        prefix.writeFile(path, "x");
        QFile file(prefix.host(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(date, QTime(10, 0)), QFileDevice::FileModificationTime));
    }
};

// The message must match a build number and three memory figures, with the used memory above zero.
// Without the two program files the build is "15.000.000"; once they exist, each part becomes a
// file's modification date written as day, month and four-digit year, the .arx file first and the
// .exe second.
TEST_F(Commands, ShowMemoryBuildsTheNumberFromTheDatesOfTheTwoProgramFiles)
{
    const QRegularExpression figures(QStringLiteral(
        "^Zonara Korvanel 5 \\(interner Build: ([0-9.]+)\\)\r\nFreier dynamischer Speicher: \\d+\r\n"
        "Größter zusammenhängender Speicherblock: \\d+\r\nBenutzter dynamischer Speicher: [1-9]\\d*$"));
    // One answer is queued for each message box the command is expected to show.
    ui.answerMessage(MessageAnswer::Ok);
    shell->shellMenu()->choose(7763);
    ASSERT_EQ(ui.messages().size(), 1);
    const QRegularExpressionMatch first = figures.match(ui.messages().first().text);
    ASSERT_TRUE(first.hasMatch()) << qPrintable(ui.messages().first().text);
    EXPECT_EQ(first.captured(1), QStringLiteral("15.000.000"));
    EXPECT_EQ(ui.messages().first().caption, QStringLiteral("Speicherinformationen"));
    EXPECT_EQ(ui.messages().first().owner, shell.get());

    writeDated(QStringLiteral("C:\\ZONARA\\PRG\\zant14.arx"), QDate(2002, 5, 16));
    writeDated(kWork + QStringLiteral("ZANT14.EXE"), QDate(2002, 5, 17));
    ui.answerMessage(MessageAnswer::Ok);
    shell->shellMenu()->choose(7763);
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(figures.match(ui.messages().last().text).captured(1), QStringLiteral("15.16052002.17052002"));
}

TEST_F(Commands, TheLicenceShowsItsWindows1252TextWithItsLineEnds)
{
    // The uppercase copy is removed, so the command must find the lowercase file for the text to
    // appear.
    QFile::remove(prefix.host(kWork + QStringLiteral("LIZENZ.TXT")));
    prefix.writeFile(kWork + QStringLiteral("lizenz.txt"),
                     kv::encode(u"Lizenz für Planungsbüros\r\nÄnderungen vorbehalten – Größe\r\n\r\nEnde"));
    QString shown;
    QSize size;
    // The single-shot runs once the modal dialog's own event loop is running, inspects the dialog
    // and clicks OK so that choose() can return.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<WDLGLIZENZ *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zonara Korvanel Lizenzbestimmungen"));
        const auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("MLE_LIZENZ"));
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->isReadOnly());
        // Geometry is checked in the dialog's own units, converted to pixels by units().rect.
        EXPECT_EQ(text->geometry(), dialog->units().rect(6, 8, 362, 187));
        EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        shown = text->toPlainText();
        size = dialog->size();
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("PB_OK"));
        ASSERT_TRUE(ok);
        EXPECT_EQ(ok->geometry(), dialog->units().rect(160, 204, 53, 12));
        EXPECT_EQ(dialog->nextInFocusChain(), ok) << "the button takes the focus first";
        ok->click();
    });
    shell->shellMenu()->choose(7740);
    // The viewer shows the decoded text with each CRLF turned into a plain line feed.
    EXPECT_EQ(shown, QStringLiteral("Lizenz für Planungsbüros\nÄnderungen vorbehalten – Größe\n\nEnde"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A missing licence and a directory standing where the file should be both give the same warning
// box.
TEST_F(Commands, AMissingOrUnreadableLicenceGivesTheWarning)
{
    const kv::MessageRequest warning{.owner = shell.get(),
                                     .text = QStringLiteral("Fehler beim Anzeigen der Lizenzbestimmungen. Datei nicht gefunden!"),
                                     .caption = QStringLiteral("Zonara Korvanel 5 Lizenzbestimmungen"),
                                     .icon = kv::MessageIcon::Warning};
    const QString licence = prefix.host(kWork + QStringLiteral("LIZENZ.TXT"));
    ASSERT_TRUE(QFile::remove(licence)) << "the template brings a licence";
    ui.answerMessage(MessageAnswer::Ok);
    shell->shellMenu()->choose(7740);

    // A name that cannot be read as a file: the same warning, not an empty viewer.
    QDir().mkpath(licence);
    ui.answerMessage(MessageAnswer::Ok);
    shell->shellMenu()->choose(7740);
    EXPECT_EQ(ui.messages(), (QList<kv::MessageRequest>{warning, warning}));
}

// The box that says why a link of the Internet menu goes nowhere and where
// its address is set up.
kv::MessageRequest missingAddress(QWidget *owner, const QString &caption, const QString &what,
                                  const QString &setting, const QString &valueName)
{
    // The setting is trimmed before the choice, so a setting of only blanks takes the "no address"
    // branch; otherwise the trimmed value is quoted as invalid. Both variants go on to name the
    // registry value that holds the address.
    const QString value = setting.trimmed();
    const QString problem = value.isEmpty()
        ? QStringLiteral("Für %1 ist keine Adresse eingerichtet.").arg(what)
        : QStringLiteral("Die für %1 eingerichtete Adresse \"%2\" ist keine gültige Adresse.").arg(what, value);
    return {.owner = owner,
            .text = problem
                + QStringLiteral("\r\nDie Adresse steht im Wert \"%1\" unter\r\n"
                                 "HKEY_LOCAL_MACHINE\\SOFTWARE\\Meridal\\Zonara\\Korvanel5.")
                      .arg(valueName),
            .caption = caption,
            .icon = kv::MessageIcon::Information};
}

// Only an http or https address with a host opens, after surrounding blanks are trimmed; the empty
// setting, a file URL, a local program path, a javascript link and an address without a host each
// give the missing-address box.
TEST_F(Commands, TheHomePageOpensOnlyAWebAddress)
{
    const std::pair<const char *, bool> settings[] = {
        {"https://www.zonara.example/index.html", true},
        {" http://zonara.example/index.html ", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"C:\\ZONARA\\PRG\\X.EXE", false},
        {"javascript:alert(1)", false},
        {"https:///index.html", false},
    };
    QList<QUrl> expected;
    for (const auto &[setting, opens] : settings) {
        setMachine("Homepage", QString::fromLatin1(setting));
        const qsizetype boxes = ui.messages().size();
        // A desktop answer is queued only where a URL is expected to open, and expected grows in
        // step with it.
        if (opens) {
            ui.answerDesktop(true);
            expected.append(QUrl(QString::fromLatin1(setting).trimmed()));
        } else {
            ui.answerMessage(MessageAnswer::Ok);
        }
        shell->shellMenu()->choose(7751);
        EXPECT_EQ(ui.openedUrls(), expected) << setting;
        // Nothing opened: the user is told why and where the address is set up.
        ASSERT_EQ(ui.messages().size(), boxes + (opens ? 0 : 1)) << setting;
        if (!opens)
            EXPECT_EQ(ui.messages().last(),
                      missingAddress(shell.get(), QStringLiteral("Zonara Homepage"), QStringLiteral("die Zonara-Homepage"),
                                     QString::fromLatin1(setting), QStringLiteral("Homepage")));
    }
}

TEST_F(Commands, TheSupportMailShowsTheHintsAndOpensAnEncodedMailLink)
{
    // The version text holds &, ?, = and blanks, so it only survives into the body if the link
    // encodes it.
    prefix.writeFile(kSys + QStringLiteral("VERSION.DAT"), "5.0 SP1 & Test?cc=x@y.de");
    setMachine("SupportMail", QStringLiteral("support@zonara.example"));
    ui.answerMessage(MessageAnswer::Ok);
    ui.answerDesktop(true);
    shell->shellMenu()->choose(7753);

    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first(),
              (kv::MessageRequest{
                  .owner = shell.get(),
                  .text = QStringLiteral(
                      "Bitte beachten Sie folgende Hinweise: \r\n"
                      "Machen Sie möglichst genaue Angaben, welche Arbeitsschritte Sie ausgeführt haben, \r\n"
                      "bevor das Problem aufgetreten ist und welches Ziel Sie erreichen wollen.\r\n\r\n"
                      "Senden Sie folgende Dateien als Anhang mit, falls Sie Fehlermeldungen im Programm erhalten:\r\n"
                      "C:\\Zonara\\dbk\\FRMERROR.LOG und C:\\Zonara\\USR\\FEHLER.TXT"),
                  .caption = QStringLiteral("Support-Email"),
                  .icon = kv::MessageIcon::Information}));
    ASSERT_EQ(ui.openedUrls().size(), 1);
    const QUrl mail = ui.openedUrls().first();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), QStringLiteral("support@zonara.example"));
    const QUrlQuery fields(mail);
    // Decoding the query gives back exactly the subject and a body ending in the raw version text,
    // so none of its characters split or added fields.
    EXPECT_EQ(fields.queryItems(QUrl::FullyDecoded),
              (QList<std::pair<QString, QString>>{
                  {"subject", "Support-Anfrage"},
                  {"body", "Ich habe eine Frage zu Zonara Korvanel 5 Version: 5.0 SP1 & Test?cc=x@y.de"}}));
    EXPECT_FALSE(mail.toString(QUrl::FullyEncoded).contains(u' ')) << "blanks travel encoded";

    // Only a plain address is written to; the hints still show, and then why
    // no mail opens and where the address is set up.
    for (const char *address : {"", "support@zonara.example?cc=boss@zonara.example", "mailto:support@zonara.example",
                                "sup port@zonara.example", "support@zonara.example&body=x", "support"}) {
        setMachine("SupportMail", QString::fromLatin1(address));
        ui.answerMessage(MessageAnswer::Ok);
        ui.answerMessage(MessageAnswer::Ok);
        shell->shellMenu()->choose(7753);
        EXPECT_EQ(ui.openedUrls().size(), 1) << address;
        EXPECT_EQ(ui.messages().last(),
                  missingAddress(shell.get(), QStringLiteral("Support-Email"), QStringLiteral("den Zonara-Support"),
                                 QString::fromLatin1(address), QStringLiteral("SupportMail")));
    }
    // One hints box first, then two boxes for each of the six malformed addresses: 1 + 6 × 2 = 13.
    EXPECT_EQ(ui.messages().size(), 13);
}

// Stands in for the point-import program's automation server.
class PointImport : public QObject
{
};

TEST_F(Commands, PointImportWarnsWhenTheProgramCannotBeStarted)
{
    ui.answerMessage(MessageAnswer::Ok);
    shell->shellMenu()->choose(7742);
    EXPECT_EQ(ui.messages(),
              (QList<kv::MessageRequest>{{.owner = shell.get(),
                                          .text = QStringLiteral("Ich konnte das Programm für den Punktimport nicht starten!"),
                                          .caption = QStringLiteral("Punkte importieren"),
                                          .icon = kv::MessageIcon::Warning}}));

    // The class is registered under the ProgID with a factory that returns the local server, and
    // unregistered right after, so the registry is not left handing out an object that is about to
    // be destroyed.
    PointImport server;
    const QString clsid = QStringLiteral("{6A1E0B6C-2C1F-4B0F-9B7E-5D3C2A1B0F11}");
    kv::ProgIdRegistry::instance().registerClass(clsid, {QStringLiteral("mdpoints.application")}, [&] { return &server; });
    shell->shellMenu()->choose(7742);
    kv::ProgIdRegistry::instance().unregisterClass(clsid);
    EXPECT_EQ(ui.messages().size(), 1) << "no box while the program is there";
}

// Stands in for the report engine of the area balances.
struct RecordingEngine
{
    QStringList calls;
    bool loads = true;

    // The returned lambda captures this, so the RecordingEngine must outlive its registration; the
    // test resets the engine to an empty one before it goes out of scope. Each load is logged with
    // the owner's class name or "-", the definition, the data folder and alias=file+index for each
    // table; with loads false it returns no definition.
    RpReport::Engine engine()
    {
        return [this](QWidget *owner, const QString &definition, const QString &dataFolder,
                      const QList<RpTable> &tables) -> std::unique_ptr<RpReport::Definition> {
            QStringList names;
            for (const RpTable &table : tables)
                names.append(table.alias + u'=' + table.file + u'+' + table.index);
            calls.append(QStringLiteral("load %1 %2 %3 %4")
                             .arg(owner ? owner->metaObject()->className() : "-", definition, dataFolder, names.join(u',')));
            if (!loads)
                return nullptr;
            // The printed definition shares the engine's calls list through a pointer and logs
            // each print or preview as its arguments joined with '|'.
            struct Printed : RpReport::Definition
            {
                QStringList *calls;
                void print(const QString &title, const QString &file, const QString &button, const QString &status) override
                {
                    calls->append(QStringList{"print", title, file, button, status}.join(u'|'));
                }
                void printPreview(const QString &title, const QString &file, const QString &button,
                                  const QString &status) override
                {
                    calls->append(QStringList{"preview", title, file, button, status}.join(u'|'));
                }
            };
            auto printed = std::make_unique<Printed>();
            printed->calls = &calls;
            return printed;
        };
    }
};

// Three runs: with no engine nothing happens; with a loading engine one load is followed by a
// print; with a failing load only the load is logged. No run shows a message box.
TEST_F(Commands, TheStructurePrintGoesThroughTheReportEngineWhenItLoadsTheDefinition)
{
    // No engine: nothing is shown and nothing printed.
    shell->shellMenu()->choose(7762);
    EXPECT_TRUE(ui.messages().isEmpty());

    RecordingEngine engine;
    RpReport::setEngine(engine.engine());
    shell->shellMenu()->choose(7762);
    engine.loads = false;
    shell->shellMenu()->choose(7762);
    RpReport::setEngine({});

    const QString load = QStringLiteral(
        "load MYSHELLWINDOW C:\\ZONARA\\DBK\\zant.rpt C:\\ZONARA\\DBK\\ structure=structure.dbf+structure.cdx");
    EXPECT_EQ(engine.calls, (QStringList{load, "print|Objektprofil|Objektprofil.prn|Drucken|Drucke Aufbau der "
                                               "Objektprofil-Datenbank...",
                                         load}));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// With the program's engine the menu item prints the dictionary table
// STRUCTURE through "zant.rpt": its rows in the order "NR", under a heading per
// table number, the status text in the status bar meanwhile.
TEST_F(Commands, TheStructurePrintPrintsTheDictionaryThroughZantRpt)
{
    // The dictionary tables are created in the work folder so the report has data; PDFs go to a
    // temporary folder.
    ASSERT_TRUE(tables::ensureDictionaryTables(kWork));
    QTemporaryDir pdfs;
    PdfPrintOutput output(pdfs.path());
    // The probe reads the status bar while printing is under way; the value it records must be the
    // status text, and the status bar must be empty again once the command returns.
    output.statusProbe = [this] { return shell->statusBar()->currentMessage(); };
    // The scope installs the program's report engine with this output, the work folder as data
    // folder, and the status bar as the place for status text.
    const report::ReportEngineScope engine({&output, [] { return kWork; }, [this](const QString &text) {
                                                shell->statusBar()->showMessage(text);
                                            }});

    shell->shellMenu()->choose(7762);

    ASSERT_EQ(output.calls().size(), 1);
    const PdfPrintOutput::Call &call = output.calls().first();
    EXPECT_EQ(call.kind, "print");
    EXPECT_EQ(call.owner, "MYSHELLWINDOW");
    EXPECT_EQ(call.title, "Objektprofil");
    EXPECT_EQ(call.printFile, "Objektprofil.prn");
    EXPECT_EQ(call.buttonText, "Drucken");
    EXPECT_EQ(call.statusShown, "Drucke Aufbau der Objektprofil-Datenbank...");
    EXPECT_TRUE(shell->statusBar()->currentMessage().isEmpty());
    // More than one page, and the page footer must name the total, so the pagination is exercised.
    EXPECT_GT(call.pages, 1);
    const QString text = pdfText(call.pdf).simplified();
    EXPECT_TRUE(text.startsWith("Aufbau der Objektprofil-Datenbank STRUCTURE.DBF Feld Typ Länge Dezimalen Vorgabewert "
                                "Tabelle 1 DBF_NAME C 12 0 NR N 4 0 Tabelle 2 DECS N 2 0 DEFAULT C 60 0 LENGTH N 3 0 "
                                "NAME C 10 0 NR N 4 0 TYPE C 1 0 Tabelle 3 "))
        << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 von %1").arg(call.pages)));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Only an INI entry that names an existing executable file, with no arguments, starts a program,
// and it starts under the path as written, letter case included. A folder, a plain text file, an
// entry with arguments and a shell command line start nothing.
TEST_F(Commands, TheSicadConversionStartsOnlyAnExecutableFileWithoutArguments)
{
    const QString program = QStringLiteral("C:\\ZONARA\\PRG\\SICAD.EXE");
    prefix.writeFile(program, "#!/bin/sh\n");
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\PRG\\LIESMICH.TXT"), "text");
    // The stub file is made executable on the host, so only the entry's form decides whether it
    // starts.
    QFile::setPermissions(prefix.host(program), QFile::permissions(prefix.host(program)) | QFile::ExeOwner);
    // The INI entry, and the program started ("": none).
    const std::pair<const char *, const char *> entries[] = {
        {"C:\\ZONARA\\PRG\\SICAD.EXE", "C:\\ZONARA\\PRG\\SICAD.EXE"},
        {"c:\\zonara\\prg\\sicad.exe", "C:\\zonara\\prg\\sicad.exe"},
        {"", ""},
        {"C:\\ZONARA\\PRG\\", ""},
        {"C:\\ZONARA\\PRG\\LIESMICH.TXT", ""},
        {"C:\\ZONARA\\PRG\\SICAD.EXE /Konvertiere C:\\*.*", ""},
        {"sh -c reboot", ""},
    };
    IniFileSpec ini(kWork + QStringLiteral("ZONARA.INI"));
    QList<kv::StartRequest> expected;
    for (const auto &[entry, started] : entries) {
        ini.WriteString(QStringLiteral("Verzeichnisse"), QStringLiteral("SICAD"), QString::fromLatin1(entry));
        // A desktop answer is queued only for entries that are expected to start.
        if (*started) {
            ui.answerDesktop(true);
            expected.append({.program = QString::fromLatin1(started)});
        }
        dispatch("ANWENDUNGEN_SICAD");
        ASSERT_EQ(ui.startedPrograms().size(), expected.size()) << entry;
        EXPECT_EQ(ui.startedPrograms(), expected) << entry << ": " << qPrintable(ui.startedPrograms().value(0).program);
    }
}

// The EDBS command reports that the program is not installed; Explorer and the file manager each
// open the work folder as a document and start no program.
TEST_F(Commands, TheEdbsProgramIsNotThereAndTheFileManagerOpensTheWorkFolder)
{
    ui.answerMessage(MessageAnswer::Ok);
    dispatch("ANWENDUNGEN_EDBS");
    EXPECT_EQ(ui.messages(),
              (QList<kv::MessageRequest>{{.owner = shell.get(),
                                          .text = QStringLiteral("Dieses Programm ist nicht auf Ihrer Festplatte installiert!"),
                                          .caption = QStringLiteral("EDBS-Daten einlesen"),
                                          .icon = kv::MessageIcon::Information}}));

    ui.answerDesktop(true);
    ui.answerDesktop(true);
    dispatch("EXPLORER");
    dispatch("DATEIMANAGER");
    EXPECT_EQ(ui.openedDocuments(), (QStringList{kWork, kWork}));
    EXPECT_TRUE(ui.startedPrograms().isEmpty());
}

} // namespace
