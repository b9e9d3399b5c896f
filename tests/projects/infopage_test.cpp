// The information page of a project window opened through the shell: the
// record it shows, its two save buttons and questions, the folder, drive and
// base-folder changes, the pictures on the folder buttons, and a rename that
// acts at the next opening.

#include "projects/alldrives.h"
#include "projects/basefolder.h"
#include "projects/tab_info.h"
#include "projects/wdtapm.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"
#include "gui/wdlgauswahl.h"

#include "cadsim/acadapplication.h"
#include "cadsim/journal.h"
#include "platform/automation/collection.h"
#include "platform/winpath/winpath.h"
#include "tables/pm_db.h"

#include "modaldialog.h"
#include "projectfixture.h"
#include "typing.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Checks a project's information page opened through the shell. It covers the shown record, the
// description save PB_CHANGEINFO that writes without a question, and the name and folder save
// PB_CHANGE that asks kQuestion and then kCloseQuestion. It also covers the folder picker, the
// drive and base-folder changes that write at once, the length check on folders, and the folder
// buttons' pictures. onInfoPage opens a project and records how many boxes exist, so newMessages
// yields only later ones. Answers to boxes and folder dialogs are queued on ui before the click
// that raises them.
const QString kQuestion = QStringLiteral(
    "Eine Änderung der Projektverzeichnisse führt möglicherweise dazu, daß Ihre bisher erzeugten Daten nicht mehr "
    "gefunden werden!\r\nWollen Sie die Änderungen trotzdem speichern?");
const QString kCloseQuestion = QStringLiteral(
    "Die Änderungen in der Projektverzeichnis-Struktur werden erst beim nächsten Öffnen des Projektes "
    "wirksam!\r\nSoll ich das Projekt jetzt schliessen?");

// Order matters: nordFolders lists its subfolders in the same order, so Z_PFAD pairs with
// ZEICHNUNGEN and M_PFAD with MULTIMEDIA when lists are compared.
const QStringList kFolderFields{"Z_PFAD", "R_PFAD", "S_PFAD", "T_PFAD", "K_PFAD", "M_PFAD"};

class InfoPageTest : public ProjectWindowTest
{
protected:
    InfoPageTest()
    {
        addPlanningProject(QStringLiteral("Nord"), QStringLiteral("NORD"));
        addPlanningProject(QStringLiteral("Bebauungsplan Süd 2"), QStringLiteral("SUED2"));
    }

    // Opens the project as a recent-projects item does and runs the body on its information page.
    void onInfoPage(const QString &project, const std::function<void(MYSHELLWINDOW &, TAB_INFO &)> &body)
    {
        run([&](MYSHELLWINDOW &shell) {
            shell.DATEIPROJEKTBEARBEITEN(project, QStringLiteral("TAB_INFO"));
            WDTAPM *window = projectWindows(shell).value(0);
            ASSERT_TRUE(window);
            // Confirms that the second argument selected the information page as the current tab.
            ASSERT_EQ(window->TABCONTROL()->currentWidget(), window->infoPage());
            // Taken after opening, so any box raised while the project opens is not counted.
            mMessagesAtOpening = ui.messages().size();
            body(shell, *window->infoPage());
        });
    }

    // The message boxes shown since the project was opened.
    QList<kv::MessageRequest> newMessages() const { return ui.messages().mid(mMessagesAtOpening); }

    // A missing control is reported as a non-fatal failure naming the object, and findChild's
    // result is returned as it is.
    template<typename Control>
    static Control *control(const TAB_INFO &page, const char *name)
    {
        auto *found = page.findChild<Control *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    static QString text(const TAB_INFO &page, const char *name) { return control<QLineEdit>(page, name)->text(); }

    static bool enabled(const TAB_INFO &page, const char *name)
    {
        return control<QPushButton>(page, name)->isEnabled();
    }

    // The six folders the edits show.
    static QStringList shownFolders(const TAB_INFO &page)
    {
        // Read from the page's edits, so these are the folders the user sees, saved or not.
        QStringList folders;
        for (const QString &field : kFolderFields)
            folders.append(page.findChild<QLineEdit *>(field)->text());
        return folders;
    }

    // The six folders of a project as the table holds them.
    QStringList storedFolders(const QString &project) const
    {
        QStringList folders;
        for (const QString &field : kFolderFields)
            folders.append(storedField(project, field));
        return folders;
    }

    // The six folders C:\PROJEKTE\NORD\... on another drive or base.
    static QStringList nordFolders(const QString &base)
    {
        // For "D:\PROJEKTE" the first entry is "D:\PROJEKTE\NORD\ZEICHNUNGEN\". Every entry ends
        // in a backslash, as the stored values do.
        QStringList folders;
        for (const char *folder : {"ZEICHNUNGEN", "RASTER", "SACHDATEN", "TEXTE", "TABELLEN", "MULTIMEDIA"})
            folders.append(base + QStringLiteral("\\NORD\\") + QString::fromLatin1(folder) + u'\\');
        return folders;
    }

    // Replaces the text of an edit as the user does: all selected, then typed.
    static void retype(QLineEdit *edit, const QString &text)
    {
        // Selecting all first makes the typed text replace the old text instead of being added to
        // it.
        edit->setFocus();
        edit->selectAll();
        testsupport::typeText(edit, text);
    }

    qsizetype mMessagesAtOpening = 0;
};

TEST_F(InfoPageTest, TheRecordShowsInItsEditsAndNothingIsToSaveAtOpening)
{
    onInfoPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, TAB_INFO &page) {
        EXPECT_EQ(text(page, "P_NAME"), QStringLiteral("Nord"));
        EXPECT_EQ(control<QPlainTextEdit>(page, "INFO")->toPlainText(), QStringLiteral("Aufstellung des Bebauungsplans"));
        EXPECT_EQ(text(page, "FIRSTWRITE"), QStringLiteral("05.03.2024"));
        EXPECT_EQ(text(page, "FIRSTTIME"), QStringLiteral("08:15:42"));
        EXPECT_EQ(text(page, "LASTWRITE"), QStringLiteral("28.11.2025"));
        EXPECT_EQ(text(page, "LASTTIME"), QStringLiteral("16:04:09"));
        EXPECT_EQ(shownFolders(page), nordFolders(QStringLiteral("C:\\PROJEKTE")));
        // Compared trimmed, so any padding in the page's value does not count.
        EXPECT_EQ(page.P_NAME().toString().trimmed(), QStringLiteral("Nord"));
        EXPECT_FALSE(enabled(page, "PB_CHANGE"));
        EXPECT_FALSE(enabled(page, "PB_CHANGEINFO"));

        EXPECT_FALSE(control<QLineEdit>(page, "P_NAME")->isReadOnly());
        EXPECT_EQ(control<QLineEdit>(page, "P_NAME")->maxLength(), 200);
        for (const char *readOnly : {"Z_PFAD", "M_PFAD", "FIRSTWRITE", "LASTTIME"})
            EXPECT_TRUE(control<QLineEdit>(page, readOnly)->isReadOnly()) << readOnly;
        // The expected rectangle is given in the page's own units and converted by page.units(),
        // so the check does not depend on pixel sizes.
        EXPECT_EQ(control<QWidget>(page, "INFO")->geometry(), page.units().rect(242, 14, 208, 176));
        EXPECT_EQ(control<QPushButton>(page, "PBSUCHEZ_PFAD")->toolTip(),
                  QStringLiteral("Verzeichnis für Zeichnungen ändern"));
    });
}

TEST_F(InfoPageTest, TheDescriptionSavesWithoutAQuestionAndLeavesTheDatesOfChange)
{
    onInfoPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, TAB_INFO &page) {
        auto *info = control<QPlainTextEdit>(page, "INFO");
        info->setFocus();
        info->moveCursor(QTextCursor::End);
        testsupport::typeText(info, QStringLiteral(" Nord, Änderung"));
        EXPECT_TRUE(enabled(page, "PB_CHANGEINFO"));
        EXPECT_FALSE(enabled(page, "PB_CHANGE"));
        // Typing alone writes nothing: the table keeps the old description until the button is
        // clicked.
        EXPECT_EQ(storedField(QStringLiteral("Nord"), u"INFO"), QStringLiteral("Aufstellung des Bebauungsplans"));

        control<QPushButton>(page, "PB_CHANGEINFO")->click();
        EXPECT_TRUE(newMessages().isEmpty());
        EXPECT_FALSE(enabled(page, "PB_CHANGEINFO"));
        EXPECT_FALSE(enabled(page, "PB_CHANGE"));
        EXPECT_EQ(storedField(QStringLiteral("Nord"), u"INFO"),
                  QStringLiteral("Aufstellung des Bebauungsplans Nord, Änderung"));
        // LASTWRITE and LASTTIME still hold the values shown at opening (28.11.2025, 16:04:09).
        EXPECT_EQ(storedValue(QStringLiteral("Nord"), u"LASTWRITE"), QVariant(QDate(2025, 11, 28)));
        EXPECT_EQ(storedField(QStringLiteral("Nord"), u"LASTTIME"), QStringLiteral("16:04:09"));
    });
}

TEST_F(InfoPageTest, ARecordLockedElsewhereKeepsTheChangeAndItsButton)
{
    onInfoPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, TAB_INFO &page) {
        auto *info = control<QPlainTextEdit>(page, "INFO");
        info->setFocus();
        // The cursor is left at the start, so the saved text later reads "Neu: " followed by the
        // old description.
        testsupport::typeText(info, QStringLiteral("Neu: "));
        // A second table object holds the record lock, so the page's own save cannot get it.
        PM_DB other; // another workstation edits the project
        ASSERT_TRUE(other.SeekProject(QStringLiteral("Nord")));
        ASSERT_TRUE(other.lockRecord());
        // One Ok for the single lock-failure box. The second click at the end queues nothing,
        // since that save must raise no box.
        ui.answerMessage(kv::MessageAnswer::Ok);
        control<QPushButton>(page, "PB_CHANGEINFO")->click();
        ASSERT_EQ(newMessages().size(), 1);
        EXPECT_EQ(newMessages().first().text, QStringLiteral("Datensatz konnte nicht gesperrt werden, Daten nicht gespeichert!"));
        // Still on, so the user can retry the save once the lock is gone.
        EXPECT_TRUE(enabled(page, "PB_CHANGEINFO"));
        EXPECT_EQ(storedField(QStringLiteral("Nord"), u"INFO"), QStringLiteral("Aufstellung des Bebauungsplans"));

        other.unlock();
        control<QPushButton>(page, "PB_CHANGEINFO")->click();
        EXPECT_FALSE(enabled(page, "PB_CHANGEINFO"));
        EXPECT_EQ(storedField(QStringLiteral("Nord"), u"INFO"), QStringLiteral("Neu: Aufstellung des Bebauungsplans"));
    });
}

TEST_F(InfoPageTest, SavingTheNameAndFoldersAsksFirstAndThenOffersToClose)
{
    struct Case
    {
        const char *name;
        QList<kv::MessageAnswer> answers;
        bool written;
        bool closed;
    };
    // "No" stops at the first question and writes nothing. "Yes, No" writes and keeps the window.
    // "Yes, Yes" writes and closes the window as well.
    const Case cases[] = {
        {"No", {kv::MessageAnswer::No}, false, false},
        {"Yes, No", {kv::MessageAnswer::Yes, kv::MessageAnswer::No}, true, false},
        {"Yes, Yes", {kv::MessageAnswer::Yes, kv::MessageAnswer::Yes}, true, true},
    };
    run([&](MYSHELLWINDOW &shell) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"), QStringLiteral("TAB_INFO"));
            WDTAPM *window = projectWindows(shell).value(0);
            ASSERT_TRUE(window);
            TAB_INFO &page = *window->infoPage();
            // Queued before the T_PFAD search button, which takes this as the chosen folder.
            ui.answerFolder(QStringLiteral("D:\\Neu"));
            control<QPushButton>(page, "PBSUCHET_PFAD")->click();
            retype(control<QLineEdit>(page, "P_NAME"), QStringLiteral("Nord II"));
            EXPECT_TRUE(enabled(page, "PB_CHANGE"));
            EXPECT_FALSE(enabled(page, "PB_CHANGEINFO"));
            for (kv::MessageAnswer answer : c.answers)
                ui.answerMessage(answer);
            const qsizetype mark = ui.messages().size();
            // Watches whether the click destroys the page. Closing must happen later, when
            // deleteClosedWindows runs.
            const QPointer<TAB_INFO> alive(&page);

            control<QPushButton>(page, "PB_CHANGE")->click();
            ASSERT_TRUE(alive) << "the page goes later, not inside its own button";
            QStringList questions;
            for (const kv::MessageRequest &request : ui.messages().mid(mark)) {
                EXPECT_EQ(request.caption, QStringLiteral("Projektänderungen"));
                EXPECT_EQ(request.icon, kv::MessageIcon::Question);
                EXPECT_EQ(request.buttons, kv::MessageButtons::YesNo);
                questions.append(request.text);
            }
            // A single answer means only the first question is asked, since No ends the save
            // there.
            const QStringList asked = c.answers.size() == 1 ? QStringList{kQuestion}
                                                            : QStringList{kQuestion, kCloseQuestion};
            EXPECT_EQ(questions, asked);
            EXPECT_FALSE(enabled(page, "PB_CHANGE"));

            // When written, the chosen "D:\Neu" is stored with a trailing backslash under the new
            // name "Nord II".
            const QString texte = c.written ? QStringLiteral("D:\\Neu\\") : QStringLiteral("C:\\PROJEKTE\\NORD\\TEXTE\\");
            const QString project = c.written ? QStringLiteral("Nord II") : QStringLiteral("Nord");
            EXPECT_EQ(storedField(project, u"T_PFAD"), texte);
            // After the rename no record is named "Nord", so looking it up gives an empty field.
            EXPECT_EQ(storedField(QStringLiteral("Nord"), u"P_NAME").isEmpty(), c.written);
            // Refused: the page puts back the name and folders it showed at opening.
            if (!c.written) {
                EXPECT_EQ(text(page, "P_NAME"), QStringLiteral("Nord"));
                EXPECT_EQ(shownFolders(page), nordFolders(QStringLiteral("C:\\PROJEKTE")));
            }
            deleteClosedWindows();
            EXPECT_EQ(projectWindows(shell).size(), c.closed ? 0 : 1);
            EXPECT_EQ(openNames(shell), c.closed ? QStringList() : QStringList{"Nord"});

            // The next case starts from the project as it was.
            if (!c.closed)
                closeProjectWindow(window);
            // Renames the record back and restores T_PFAD, so the next case again finds "Nord" as
            // the constructor set it up.
            if (c.written) {
                PM_DB table;
                ASSERT_TRUE(table.SeekProject(QStringLiteral("Nord II")));
                table.FieldPut(u"P_NAME", QStringLiteral("Nord"));
                table.FieldPut(u"T_PFAD", QStringLiteral("C:\\PROJEKTE\\NORD\\TEXTE\\"));
                table.Commit();
            }
        }
    });
}

// The register holds Windows-1252 only: a name typed with a character outside
// it is refused when the edit is left, naming the character, and the record
// keeps its name instead of one with "?" in it.
TEST_F(InfoPageTest, ANameWithACharacterTheRegisterCannotHoldIsRefusedWhenTheEditIsLeft)
{
    onInfoPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, TAB_INFO &page) {
        auto *name = control<QLineEdit>(page, "P_NAME");
        retype(name, QStringLiteral("Łódź"));
        ui.answerMessage(kv::MessageAnswer::Ok);
        // Return leaves the edit, which is when the check runs and raises the single box answered
        // with Ok above.
        QTest::keyClick(name, Qt::Key_Return);

        ASSERT_EQ(newMessages().size(), 1);
        EXPECT_EQ(newMessages().first().caption, QStringLiteral("Eingabe prüfen"));
        EXPECT_EQ(newMessages().first().text,
                  QStringLiteral("Das Feld \"P_NAME\" enthält das Zeichen \"Ł\" (U+0141), das die Tabellen nicht "
                                 "speichern können.\r\nBitte ersetzen Sie es durch ein Zeichen des Zeichensatzes "
                                 "Windows-1252."));
        EXPECT_EQ(text(page, "P_NAME"), QStringLiteral("Nord"));
        EXPECT_EQ(storedField(QStringLiteral("Nord"), u"P_NAME"), QStringLiteral("Nord"));
    });
}

TEST_F(InfoPageTest, ARenamedProjectClosesUnderTheNameItWasOpenedWithAndOpensUnderItsNewOne)
{
    run([&](MYSHELLWINDOW &shell) {
        // Made visible, so closing the last project can be seen to hide it again.
        cad->application()->Visible(true);
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"), QStringLiteral("TAB_INFO"));
        WDTAPM *window = projectWindows(shell).value(0);
        ASSERT_TRUE(window);
        TAB_INFO &page = *window->infoPage();
        retype(control<QLineEdit>(page, "P_NAME"), QStringLiteral("Nordost"));
        ui.answerMessage(kv::MessageAnswer::Yes);
        ui.answerMessage(kv::MessageAnswer::No);
        control<QPushButton>(page, "PB_CHANGE")->click();
        EXPECT_EQ(storedField(QStringLiteral("Nordost"), u"Z_PFAD"), QStringLiteral("C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\"));
        // The window keeps the name it was opened with, while the record already has the new one.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Nord"));
        EXPECT_EQ(window->TESTSTRING(), QStringLiteral("Ich bin das Projekt Nord"));

        // Cleared, so cadCalls holds only what closing the window did.
        cad->journal().clear();
        closeProjectWindow(window);
        EXPECT_TRUE(shell.APROJEKTE().isEmpty());
        EXPECT_EQ(shell.OPENPROJECTS()->count(), 0);
        EXPECT_EQ(shell.ACTIVEDOCUMENT(), nullptr);
        // Closing the only project window hides the application, with exactly this one call.
        EXPECT_EQ(cadCalls(), QStringList{"AcadApplication.Visible = False"});
        EXPECT_FALSE(autocadItemEnabled(shell));

        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nordost"));
        ASSERT_EQ(projectWindows(shell).size(), 1);
        EXPECT_EQ(projectWindows(shell).first()->windowTitle(), QStringLiteral("Nordost"));
        EXPECT_EQ(shell.ACTIVEDOCUMENT(), projectWindows(shell).first());
        // The Ok answers the box raised when the old name is not found.
        ui.answerMessage(kv::MessageAnswer::Ok);
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("Nord"));
        EXPECT_EQ(ui.messages().last().text, QStringLiteral("Nord nicht gefunden!"));
        deleteClosedWindows();
        // The failed opening of "Nord" left no window of its own.
        EXPECT_EQ(projectWindows(shell).size(), 1);
    });
}

TEST_F(InfoPageTest, AFolderChosenShowsAsReturnedAndWaitsForSaving)
{
    onInfoPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, TAB_INFO &page) {
        // An empty answer stands for a cancelled folder dialog, which leaves the edit and the
        // button as they were.
        ui.answerFolder(QString()); // cancelled
        control<QPushButton>(page, "PBSUCHEZ_PFAD")->click();
        EXPECT_EQ(text(page, "Z_PFAD"), QStringLiteral("C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\"));
        EXPECT_FALSE(enabled(page, "PB_CHANGE"));

        ui.answerFolder(QStringLiteral("D:\\Neu"));
        control<QPushButton>(page, "PBSUCHEZ_PFAD")->click();
        EXPECT_EQ(text(page, "Z_PFAD"), QStringLiteral("D:\\Neu"));
        // The edit shows the folder exactly as returned, while the page's value has a trailing
        // backslash added. This is the form that was later saved in the rename case.
        EXPECT_EQ(page.Z_PFAD().toString().trimmed(), QStringLiteral("D:\\Neu\\"));
        EXPECT_EQ(storedField(QStringLiteral("Nord"), u"Z_PFAD"), QStringLiteral("C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\"));
        EXPECT_TRUE(enabled(page, "PB_CHANGE"));
        ASSERT_EQ(ui.folderRequests().size(), 2);
        EXPECT_EQ(ui.folderRequests().last().title, QStringLiteral("Bitte Verzeichnis wählen"));
        EXPECT_TRUE(newMessages().isEmpty());
    });
}

TEST_F(InfoPageTest, ADriveChangeOffersTheDrivesThatAreThereAndWritesAtOnce)
{
    winpath::Environment &environment = winpath::Environment::instance();
    // E: is mapped to a folder that does not exist, so it is left out of the drives listed.
    environment.mapDrive(u'E', prefix.path() + QStringLiteral("/ausgehaengt")); // no folder: not ready
    // The home drive H: too, which the program maps to the user's home folder.
    EXPECT_EQ(ALLDRIVES(), (QStringList{"C:", "D:", "H:"}));
    EXPECT_EQ(environment.currentDrive(), QChar(u'C'));

    onInfoPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, TAB_INFO &page) {
        // Escape leaves everything as it is.
        testsupport::whenModalShows<wdlgAuswahl>([](wdlgAuswahl &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        control<QPushButton>(page, "PBCHANGEDRIVE")->click();
        EXPECT_EQ(storedFolders(QStringLiteral("Nord")), nordFolders(QStringLiteral("C:\\PROJEKTE")));
        EXPECT_FALSE(enabled(page, "PB_CHANGE"));

        QStringList offered;
        testsupport::whenModalShows<wdlgAuswahl>([&](wdlgAuswahl &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neues Laufwerk wählen"));
            for (int i = 0; i < dialog.LB_AUSWAHL()->count(); ++i)
                offered.append(dialog.LB_AUSWAHL()->item(i)->text());
            // Row 1 of the offered list "C:", "D:", "H:" is "D:".
            dialog.LB_AUSWAHL()->setCurrentRow(1);
            dialog.findChild<QPushButton *>(QStringLiteral("PBOK"))->click();
        });
        control<QPushButton>(page, "PBCHANGEDRIVE")->click();
        EXPECT_EQ(offered, (QStringList{"C:", "D:", "H:"}));
        // Written without any save button: all six folders move from C: to D:.
        EXPECT_EQ(storedFolders(QStringLiteral("Nord")), nordFolders(QStringLiteral("D:\\PROJEKTE")));
        EXPECT_EQ(shownFolders(page), nordFolders(QStringLiteral("D:\\PROJEKTE")));
        // Choosing a drive for the project does not change the current drive.
        EXPECT_EQ(environment.currentDrive(), QChar(u'C'));
        // The edits changed, so "S&peichern" asks again.
        EXPECT_TRUE(enabled(page, "PB_CHANGE"));
        EXPECT_TRUE(newMessages().isEmpty());
    });
}

TEST_F(InfoPageTest, ABaseFolderChangeWritesAllSixAtOnce)
{
    onInfoPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, TAB_INFO &page) {
        ui.answerFolder(QString());
        // Cancelled: no folder moves.
        control<QPushButton>(page, "PBCHANGEDIR")->click();
        EXPECT_EQ(storedFolders(QStringLiteral("Nord")), nordFolders(QStringLiteral("C:\\PROJEKTE")));

        ui.answerFolder(QStringLiteral("D:\\ARCHIV"));
        control<QPushButton>(page, "PBCHANGEDIR")->click();
        // "D:\ARCHIV" takes the place of "C:\PROJEKTE" in each folder, as rebasedFolder does.
        EXPECT_EQ(storedFolders(QStringLiteral("Nord")), nordFolders(QStringLiteral("D:\\ARCHIV")));
        EXPECT_EQ(shownFolders(page), nordFolders(QStringLiteral("D:\\ARCHIV")));
        EXPECT_TRUE(enabled(page, "PB_CHANGE"));
    });
}

// A folder chosen, or a base folder that makes one of the six longer than its
// field of 200 characters, is refused with the field and its limit: nothing
// is cut, nothing changes.
TEST_F(InfoPageTest, AFolderLongerThanItsFieldIsRefusedAndNothingChanges)
{
    // 193 characters: "D:\" plus 190 letters. Adding "\Zeichnungen" and the trailing backslash
    // gives 206, the number in the message.
    const QString deep = QStringLiteral("D:\\") + QString(190, u'A');
    onInfoPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, TAB_INFO &page) {
        ui.answerFolder(deep + QStringLiteral("\\Zeichnungen"));
        ui.answerMessage(kv::MessageAnswer::Ok);
        control<QPushButton>(page, "PBSUCHEZ_PFAD")->click();
        EXPECT_EQ(ui.messages().last().text,
                  QStringLiteral("Das Verzeichnis wäre zu lang: es hat 206 Zeichen, das Feld Z_PFAD fasst höchstens 200 "
                                 "Zeichen.\r\nDie Verzeichnisse bleiben, wie sie sind."));
        EXPECT_EQ(text(page, "Z_PFAD"), QStringLiteral("C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\"));
        EXPECT_EQ(page.Z_PFAD().toString().trimmed(), QStringLiteral("C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\"));
        EXPECT_FALSE(enabled(page, "PB_CHANGE"));

        // The base folder would make the drawings folder too long: no folder moves.
        ui.answerFolder(deep);
        ui.answerMessage(kv::MessageAnswer::Ok);
        control<QPushButton>(page, "PBCHANGEDIR")->click();
        EXPECT_TRUE(ui.messages().last().text.contains(u"das Feld Z_PFAD fasst höchstens 200 Zeichen"));
        EXPECT_EQ(storedFolders(QStringLiteral("Nord")), nordFolders(QStringLiteral("C:\\PROJEKTE")));
        EXPECT_EQ(shownFolders(page), nordFolders(QStringLiteral("C:\\PROJEKTE")));
    });
}

TEST(BaseFolderTest, TheChosenFolderTakesThePlaceOfTheFirstFolder)
{
    struct Case
    {
        QString value;
        QString base;
        QString moved;
    };
    // The part from the fourth character up to the next backslash gives way to the base. In the
    // second case "DATEN" is replaced, so "C:\DATEN\PROJEKTE\NORD\TEXTE\" becomes
    // "E:\ARCHIV\PROJEKTE\NORD\TEXTE\".
    const Case cases[] = {
        {"C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\", "E:\\ARCHIV", "E:\\ARCHIV\\NORD\\ZEICHNUNGEN\\"},
        {"C:\\DATEN\\PROJEKTE\\NORD\\TEXTE\\", "E:\\ARCHIV", "E:\\ARCHIV\\PROJEKTE\\NORD\\TEXTE\\"},
        {"C:\\PROJEKTE", "E:\\ARCHIV", "C:\\PROJEKTE"},           // no "\" behind the first four characters
        {"C:\\P\\NORD\\", "E:\\ARCHIV", "E:\\ARCHIV\\NORD\\"},     // the first folder ends within them
        {"C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\", "E:\\", "E:\\NORD\\ZEICHNUNGEN\\"}, // a drive root
    };
    for (const Case &c : cases)
        EXPECT_EQ(projects::rebasedFolder(c.value, c.base), c.moved) << c.value.toStdString() << " " << c.base.toStdString();
}

TEST_F(InfoPageTest, TheFolderButtonsShowTheWorkFoldersPictureOrTheirDots)
{
    // The host file behind the work folder's path, so the test can remove it.
    const QString picture = prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\DIRSEL.BMP"));
    ASSERT_TRUE(QFile::exists(picture)) << "the work-folder template has it";
    onInfoPage(QStringLiteral("Nord"), [&](MYSHELLWINDOW &, TAB_INFO &page) {
        for (const char *name : {"PBSUCHEZ_PFAD", "PBSUCHEM_PFAD"}) {
            auto *button = control<QPushButton>(page, name);
            EXPECT_TRUE(button->text().isEmpty()) << name;
            EXPECT_FALSE(button->icon().isNull()) << name;
        }
        // Hiding and showing again make the page set up its buttons anew, now without the picture
        // file.
        QFile::remove(picture);
        page.hide();
        page.show();
        for (const char *name : {"PBSUCHEZ_PFAD", "PBSUCHEM_PFAD"}) {
            auto *button = control<QPushButton>(page, name);
            // Without the picture each button shows the three dots as its text.
            EXPECT_EQ(button->text(), QStringLiteral("...")) << name;
            EXPECT_TRUE(button->icon().isNull()) << name;
        }
        EXPECT_TRUE(newMessages().isEmpty());
    });
}

} // namespace
