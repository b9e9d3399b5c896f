// The object-management window as the user and the drawing side open it: the
// main menu's item 7723 and the automation member STARTOBJVW, its pages, the
// save button and the tabs' marks, and closing it.

#include "windowfixture.h"

#include "catalogue/pages/placeholderpage.h"
#include "catalogue/window/mnuobjverw.h"

#include "frame/emptyshellmenu.h"
#include "gui/mytabcontrol.h"
#include "gui/registryaccess.h"
#include "settings/registrykeys.h"

#include "platform/automation/automationobject.h"
#include "platform/automation/automationref.h"
#include "platform/automation/progidregistry.h"
#include "platform/automation/runningobjecttable.h"

#include "../../frame/help/recordinghelpgateway.h"
#include "typing.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The program identifier under which the tests register their designation server, both as a
// creatable class and in the running object table, so that a lookup by this name reaches the
// test's own object.
const QString kZafs = QStringLiteral("ZAFSServ.Application");

// The family's designation server as far as the window's closing needs it.
class DesignationServer : public kv::AutomationObject
{
    Q_OBJECT

public:
    // Counts the call and shows nothing, so a test can read how often closing the window asked the
    // server for its pop-up.
    Q_INVOKABLE KV_AUTOMATION void SHOWPOPUP() { ++popups; }

    // Calls to SHOWPOPUP since construction: a test expects 1 after closing a window opened for a
    // key, and no further change after a menu opening or a refused close.
    int popups = 0;
};

// Searches all descendants of the window by object name; the result is null when none matches, and
// the callers dereference it directly.
QPushButton *button(const QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromLatin1(name));
}

// The same lookup for line edits, used here for the key field CODE_NR and the name field TYPUS.
QLineEdit *edit(const QWidget &window, const char *name)
{
    return window.findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Triggers the shell menu's action 7723 as a click would; the new window becomes a subwindow of
// the shell's MDI area, where openedWindow looks for it.
void openFromMenu(MYSHELLWINDOW &shell)
{
    shell.shellMenu()->itemAction(7723)->trigger();
}

TEST_F(ObjectWindowTest, TheMenuItemOpensTheWindowOnTheStandardProfileWithItsElevenPages)
{
    run([&](MYSHELLWINDOW &shell) {
        // The log's length before opening, so that only the lines written by this opening and
        // closing are checked below.
        const qsizetype mark = logLines().size();
        openFromMenu(shell);
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Objektverwaltung [Standard]"));
        // The expected size is converted through the window's own units, so the comparison does
        // not depend on what one unit maps to in pixels.
        EXPECT_EQ(window->sizeHint(), window->units().size(580, 288));
        EXPECT_EQ(window->objectName(), QStringLiteral("wdtaObjVerw_FRM"));

        const MYTABCONTROL *tabs = window->TABCONTROL();
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions.append(tabs->tabText(i));
        EXPECT_EQ(captions, (QStringList{"Topologie", "flächenhaft", "linear", "Symbol", "Schraffur", "Randsignaturen",
                                         "versetzte Polylinien", "breite/schmale Darst.", "Randsign. mit Polylinie",
                                         "Layer", "Legende/Bilanz"}));
        EXPECT_EQ(tabs->tabToolTip(6), QStringLiteral("versetzte Polyliniene parametrisieren"));
        EXPECT_EQ(tabs->ANAMESYM().first(), QStringLiteral("ART"));
        // The tab control counts from 0 while CURRENTTAB counts pages from 1: tab index 0 is page
        // 1, and later tab index 3 is page 4.
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(window->CURRENTTAB(), 1);
        EXPECT_EQ(window->ATABS().size(), 11);

        // A page no issue has registered yet is a placeholder naming it.
        auto *placeholder = qobject_cast<catalogue::PlaceholderPage *>(window->page(5));
        ASSERT_TRUE(placeholder);
        EXPECT_TRUE(placeholder->findChild<QLabel *>()->text().contains(QStringLiteral("„Schraffur“")));

        // The first record in key order, a group: the key is shown and cannot be edited.
        EXPECT_EQ(edit(*window, "CODE_NR")->text(), QStringLiteral("01000"));
        EXPECT_FALSE(edit(*window, "CODE_NR")->isEnabled());
        EXPECT_EQ(edit(*window, "TYPUS")->text(), QStringLiteral("Art der baulichen Nutzung"));
        // isVisibleTo(window) checks visibility relative to the window itself, so it holds whether
        // or not the window is on screen yet.
        EXPECT_FALSE(button(*window, "PBHELP")->isVisibleTo(window));
        EXPECT_FALSE(button(*window, "CREATEIPDBF")->isVisibleTo(window));
        EXPECT_FALSE(window->BUSY());
        EXPECT_FALSE(window->LOPENEDFORCODE());
        // The poll timer ticks every 1000 ms; the other tests call CHKPBSAVE directly to stand in
        // for a tick instead of waiting.
        EXPECT_TRUE(window->pollTimer()->isActive());
        EXPECT_EQ(window->pollTimer()->interval(), 1000);
        EXPECT_EQ(shell.statusBar()->currentMessage(), QStringLiteral("Ich habe 22 Objekte geladen!"));
        const QTreeWidget *tree = window->findChild<QTreeWidget *>(QStringLiteral("TVFESTSETZ"));
        ASSERT_TRUE(tree && tree->topLevelItem(0));
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Festsetzungen"));
        EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());

        // The CAD system runs: the support folders are its own.
        EXPECT_FALSE(window->SUPPORTPATH().isEmpty());

        // Only the lines since the mark, so earlier lines of the start cannot satisfy the checks.
        const QStringList log = logLines().mid(mark);
        EXPECT_TRUE(log.contains(QStringLiteral("Objektverwaltung öffnen (Objektverwaltung [Standard])")));
        EXPECT_TRUE(log.contains(QStringLiteral("Objektverwaltung öffnen (Objektverwaltung [Standard]) Daten gelesen")));

        // The cancel button's handler closes the window; deleteClosedWindows then disposes of it,
        // so objectWindows no longer lists it.
        window->PBABBRUCH();
        deleteClosedWindows();
        EXPECT_TRUE(objectWindows(shell).isEmpty());
        EXPECT_EQ(logLines().last(), QStringLiteral("Objektverwaltung schliessen (Objektverwaltung [Standard])"));
    });
}

TEST_F(ObjectWindowTest, TheDrawingSideOpensItForAKeyOnAPageAndClosingBringsBackItsPopup)
{
    // Lives on the test's stack and must outlive run(); both registrations are undone after run()
    // returns.
    DesignationServer server;
    const QString classId = QStringLiteral("{designation-server}");
    // The factory hands out the test's own object, so creating the class by name yields this
    // counter rather than a new server.
    kv::ProgIdRegistry::instance().registerClass(classId, {kZafs}, [&server] { return &server; });
    // The cookie identifies this entry for revoke at the end of the test.
    const int cookie = kv::RunningObjectTable::instance().registerObject(kZafs, &server);
    run([&](MYSHELLWINDOW &shell) {
        // Opens the window for key 01110 with page name "sbl"; the lower-case name still selects
        // the symbol page SBL, which is page 4, at tab index 3.
        kv::AutomationRef(application.get()).call(QStringLiteral("STARTOBJVW"), {QStringLiteral("01110"), QStringLiteral("sbl")});
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->CURRENTTAB(), 4);
        EXPECT_EQ(window->TABCONTROL()->currentIndex(), 3);
        EXPECT_TRUE(window->LOPENEDFORCODE());
        EXPECT_EQ(edit(*window, "TYPUS")->text(), QStringLiteral("Allgemeines Wohngebiet"));
        // NTOPO is 1 for this key, a kind for which RecordingPage enables its symbol field.
        EXPECT_EQ(window->NTOPO(), 1);
        // The page in front shares the window's server; here that is the symbol page, because the
        // opening brought it to the front.
        EXPECT_EQ(symbolPage(*window)->SERVER(), window->SERVER());

        // The shell starts out not minimized, so the check after closing shows that the close
        // minimized it.
        ASSERT_FALSE(shell.isMinimized());
        window->PBABBRUCH();
        EXPECT_EQ(server.popups, 1);
        EXPECT_TRUE(shell.isMinimized());
        deleteClosedWindows();
        // Restores the shell so that the menu opening below starts from the normal state.
        shell.showNormal();

        // Opened from the menu, the window leaves the pop-up alone.
        openFromMenu(shell);
        openedWindow(shell)->PBABBRUCH();
        // Still 1: a window opened from the menu does not call SHOWPOPUP when it closes.
        EXPECT_EQ(server.popups, 1);
    });
    kv::RunningObjectTable::instance().revoke(cookie);
    kv::ProgIdRegistry::instance().unregisterClass(classId);
}

TEST_F(ObjectWindowTest, WithoutTheDesignationServerClosingAWindowForAKeyChangesNothingElse)
{
    run([&](MYSHELLWINDOW &shell) {
        // An empty page name, and no designation server is registered in this test.
        kv::AutomationRef(application.get()).call(QStringLiteral("STARTOBJVW"), {QStringLiteral("01110"), QString()});
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->CURRENTTAB(), 1) << "no page named: the type page";
        // The number of boxes before closing; the same number afterwards shows that closing
        // without the server showed no message.
        const qsizetype shown = ui.messages().size();
        window->PBABBRUCH();
        deleteClosedWindows();
        EXPECT_TRUE(objectWindows(shell).isEmpty());
        EXPECT_FALSE(shell.isMinimized());
        EXPECT_EQ(ui.messages().size(), shown);
    });
}

TEST_F(ObjectWindowTest, AStoredPasswordKeepsItClosedAndAnUnknownTabShowsTheTypePage)
{
    // The password prompt of both openings is cancelled.
    ui.cancelInput();
    // Two queued cancellations, used in order by the password prompts of the two openings below.
    ui.cancelInput();
    run([&](MYSHELLWINDOW &shell) {
        // A non-empty stored password makes each opening ask for it first.
        RegistryWrite(QStringLiteral("LM"), frame::kProductKey + QStringLiteral("\\Objektverwaltung"),
                      QStringLiteral("Passwort"), QStringLiteral("geheim"));
        openFromMenu(shell);
        kv::AutomationRef(application.get()).call(QStringLiteral("STARTOBJVW"), {QStringLiteral("01110"), QStringLiteral("ART")});
        // Both prompts were cancelled, so neither the menu nor STARTOBJVW produced a window.
        EXPECT_TRUE(objectWindows(shell).isEmpty());

        // An empty password removes the prompt, so the next opening goes ahead without using a
        // queued answer.
        RegistryWrite(QStringLiteral("LM"), frame::kProductKey + QStringLiteral("\\Objektverwaltung"),
                      QStringLiteral("Passwort"), QString());
        // A tab name that matches no page falls back to the type page: page 1, tab index 0.
        shell.EXTRASOBJEKTVERWALTUNG(QString(), QStringLiteral("gibt es nicht"));
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->CURRENTTAB(), 1);
        EXPECT_EQ(window->TABCONTROL()->currentIndex(), 0);
    });
}

TEST_F(ObjectWindowTest, WithoutACadSystemTheWindowOpensWithoutSupportFolders)
{
    // The INI file keeps the start from starting the CAD system.
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"), "[System]\r\nLogging=1\r\nLoadMap=0\r\n");
    run([&](MYSHELLWINDOW &shell) {
        // A precondition: with the CAD system running, the check below would not show the
        // fallback.
        ASSERT_FALSE(cad->isRunning());
        openFromMenu(shell);
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        // The opposite of the first test, where the running CAD system provides the support
        // folders.
        EXPECT_TRUE(window->SUPPORTPATH().isEmpty());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Objektverwaltung [Standard]"));
    });
}

TEST_F(ObjectWindowTest, OnlyThePageInFrontIsBoundAndATabChangeTellsTheNewOne)
{
    run([&](MYSHELLWINDOW &shell) {
        openFromMenu(shell);
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        // Pages are numbered 1 to 11; at opening only page 1, the page in front, has a server.
        for (int i = 1; i <= 11; ++i)
            EXPECT_EQ(window->page(i)->SERVER() != nullptr, i == 1) << i;

        RecordingPage *symbols = symbolPage(*window);
        // Cleared so that only the codes caused by the tab change are counted.
        symbols->codes.clear();
        window->TABCONTROL()->setCurrentIndex(3); // the user chooses "Symbol"
        EXPECT_EQ(window->CURRENTTAB(), 4);
        EXPECT_EQ(symbols->SERVER(), window->SERVER());
        EXPECT_EQ(window->page(1)->SERVER(), nullptr);
        // Exactly one notification, code 3, reaches the page as it becomes the front page.
        EXPECT_EQ(symbols->codes, QList<int>{3});

        // The page in front follows a record change; it shows its field.
        window->SELECTOBJECT(QStringLiteral("01110"));
        // contains rather than equality, because a record change may send the page other codes as
        // well.
        EXPECT_TRUE(symbols->codes.contains(3));
        window->SELECTOBJECT(QStringLiteral("09130"));
        // The symbol field now shows the SYMB value of record 09130.
        EXPECT_EQ(symbols->symbol->text(), QStringLiteral("ZA_EINFAHRT"));

        // Back on the first page, the symbol page no longer follows the record.
        window->TABCONTROL()->setCurrentIndex(0);
        symbols->codes.clear();
        window->SELECTOBJECT(QStringLiteral("02210"));
        // Once the page is no longer in front, the record change sends it no code 3, and its field
        // keeps the previous record's text.
        EXPECT_FALSE(symbols->codes.contains(3));
        EXPECT_EQ(symbols->symbol->text(), QStringLiteral("ZA_EINFAHRT"));
    });
}

TEST_F(ObjectWindowTest, TypingTheNameTurnsTheSaveButtonOnWithinATickAndMovesDoNot)
{
    run([&](MYSHELLWINDOW &shell) {
        openFromMenu(shell);
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        QPushButton *save = button(*window, "PBSAVE");
        // At opening nothing has been changed, so the save button is off.
        EXPECT_FALSE(save->isEnabled());

        // Record moves and the window's own writing change nothing.
        window->SELECTOBJECT(QStringLiteral("01110"));
        // The window's server is an xbase table; skip moves the record directly, without going
        // through the window.
        auto *table = qobject_cast<xbase::Table *>(window->SERVER());
        table->skip(1);
        // Stands in for the timer tick that checks the save button.
        window->CHKPBSAVE();
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(window->LTYPUSCHANGED());
        EXPECT_FALSE(window->LDATACHANGED());

        QLineEdit *name = edit(*window, "TYPUS");
        name->setFocus();
        // End moves the cursor to the end of the field, so the typed text is appended to the
        // existing name.
        QTest::keyClick(name, Qt::Key_End);
        testsupport::typeText(name, QStringLiteral(" (neu)"));
        EXPECT_TRUE(window->LTYPUSCHANGED());
        // The button turns on as the user types, without waiting for the poll timer.
        EXPECT_TRUE(save->isEnabled()) << "on at once: one click saves what was typed";
        window->CHKPBSAVE();
        EXPECT_TRUE(save->isEnabled());
        EXPECT_TRUE(window->LDATACHANGED());
        // The typed text has already reached the server's record buffer.
        EXPECT_TRUE(table->valueTrimmed(u"TYPUS").toString().endsWith(QStringLiteral(" (neu)")));
    });
}

TEST_F(ObjectWindowTest, TabMarksFollowWhetherAPageHasAnEnabledControl)
{
    run([&](MYSHELLWINDOW &shell) {
        openFromMenu(shell);
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        MYTABCONTROL *tabs = window->TABCONTROL();
        // The first record is a group: the symbol page has nothing to offer.
        EXPECT_EQ(tabs->tabImage(QStringLiteral("SBL")), 1);
        EXPECT_EQ(tabs->tabImage(QStringLiteral("SCHRAFFUR")), 1) << "a placeholder";

        window->SELECTOBJECT(QStringLiteral("01110"));
        // Changing the record alone does not update the marks; they follow on the next check.
        EXPECT_EQ(tabs->tabImage(QStringLiteral("SBL")), 1) << "until the next tick";
        window->CHKPBSAVE();
        // For 01110, with NTOPO 1, RecordingPage enables SYMB, and the check turns the mark to 2.
        EXPECT_EQ(tabs->tabImage(QStringLiteral("SBL")), 2);
        // The symbol page is not in front, yet it receives code 9999 during the checks; by now the
        // test expects two of them.
        EXPECT_EQ(symbolPage(*window)->codes.count(9999), 2) << "a not-bound page is checked too";

        window->SELECTOBJECT(QStringLiteral("02110")); // a line
        window->CHKPBSAVE();
        // For a line, RecordingPage::CHKCONTROLS leaves SYMB disabled, so the mark returns to 1.
        EXPECT_EQ(tabs->tabImage(QStringLiteral("SBL")), 1);
    });
}

TEST_F(ObjectWindowTest, CancellingTheCloseKeepsTheShellAndThePopupAsTheyAre)
{
    // The save question (Part of the record commands) answered with Cancel.
    class Refusing : public WDTAOBJVERW
    {
    public:
        using WDTAOBJVERW::WDTAOBJVERW;
        // Returning false stands for the user cancelling the save question, which makes QUERYCLOSE
        // refuse to close.
        bool SAVERECORD() override { return false; }
    };
    DesignationServer server;
    const QString classId = QStringLiteral("{designation-server}");
    kv::ProgIdRegistry::instance().registerClass(classId, {kZafs}, [&server] { return &server; });
    const int cookie = kv::RunningObjectTable::instance().registerObject(kZafs, &server);
    run([&](MYSHELLWINDOW &shell) {
        // Built directly rather than from the menu, so that the overriding subclass is used;
        // addChildWindow puts it into the shell.
        auto *window = new Refusing(&shell);
        shell.addChildWindow(window);
        window->SELECTOBJECT(QStringLiteral("01110"));
        // A refused close calls no pop-up, leaves the shell as it was, and keeps the window's
        // table open.
        EXPECT_FALSE(window->QUERYCLOSE());
        EXPECT_EQ(server.popups, 0);
        EXPECT_FALSE(shell.isMinimized());
        EXPECT_TRUE(qobject_cast<xbase::Table *>(window->SERVER())->isOpen());
        // The window was never closed, so the test deletes it itself.
        delete window;
    });
    kv::RunningObjectTable::instance().revoke(cookie);
    kv::ProgIdRegistry::instance().unregisterClass(classId);
}

TEST_F(ObjectWindowTest, AFailingConstructionIsReportedAndLeavesNoWindow)
{
    run([&](MYSHELLWINDOW &shell) {
        // A profile table that cannot be had: a folder stands in its place.
        const QString table = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\OBJPROF.DBF"));
        // Replaces the profile table with a folder of the same name, so opening it fails.
        ASSERT_TRUE(QFile::remove(table));
        ASSERT_TRUE(QDir().mkpath(table));
        // The error handler names the file, then the window's creator reports the failed start.
        ui.answerMessage(kv::MessageAnswer::Ok);
        ui.answerMessage(kv::MessageAnswer::Ok);
        openFromMenu(shell);
        deleteClosedWindows();
        EXPECT_TRUE(objectWindows(shell).isEmpty());
        // The last box is the creator's report; the error handler's box comes before it.
        ASSERT_FALSE(ui.messages().isEmpty());
        const kv::MessageRequest &warning = ui.messages().last();
        EXPECT_EQ(warning.caption, QStringLiteral("Objektverwaltung starten"));
        EXPECT_TRUE(warning.text.startsWith(QStringLiteral("Beim Start der Objektverwaltung ist ein Fehler aufgetreten.\r\n(")));
        EXPECT_TRUE(warning.text.endsWith(QStringLiteral("versuchen Sie dann den Start der Objektverwaltung erneut!")));
    });
}

TEST_F(ObjectWindowTest, F1OpensTheProgramsHelpAndTheTreeOffersItsContextMenu)
{
    run([&](MYSHELLWINDOW &shell) {
        // Collects the help requests made during this body, which the checks below read.
        RecordingHelpGateway help;
        openFromMenu(shell);
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        QTest::keyClick(window, Qt::Key_F1);
        ASSERT_EQ(help.requests.size(), 1);
        // The address is compared by its beginning and without regard to case; it is printed if
        // the check fails.
        EXPECT_TRUE(help.requests.first().address.startsWith(QStringLiteral("C:\\ZONARA\\SYS\\korva5.chm"), Qt::CaseInsensitive))
            << qPrintable(help.requests.first().address);
        EXPECT_EQ(help.requests.first().data, frame::HelpData(QStringLiteral("objektverwaltung.html")));

        const MNUOBJVERW *menu = window->findChild<MNUOBJVERW *>();
        ASSERT_TRUE(menu && menu->contextMenu());
        QStringList items;
        for (const QAction *action : menu->contextMenu()->actions())
            items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_EQ(items, (QStringList{"&Kopieren...", "&Löschen...", "&Zeichnen...", "-", "&Exportieren", "&Importieren",
                                      "-", "&Neu..."}));
        // The menu reports the window as its owner.
        EXPECT_EQ(menu->owner(), window);
    });
}

} // namespace

#include "window_test.moc"
