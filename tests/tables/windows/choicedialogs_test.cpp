// The open-project and delete-project dialogs as the user meets them: the
// delete dialog through the main menu's "Projekt löschen", the open dialog
// through the shell's DATEIPROJEKTOEFFNEN; chosen by clicks and double clicks
// in the list, ended by OK, Abbruch or Escape; what they leave in the
// register, on disk and in the shell's project-choice place.

#include "tables/windows/wdlgprojektladen.h"
#include "tables/windows/wdlgprojektloeschen.h"

#include "gui/closewindow.h"
#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"
#include "gui/registryaccess.h"
#include "tables/pm_db.h"

#include "../../platform/ui/dialogdriver.h"
#include "registerwindowsfixture.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The warning both dialogs give on an empty register instead of opening. It has no owner, so the
// test clears the owner of the shown message before comparing.
const kv::MessageRequest kNoProjectWarning{
    .text = QStringLiteral("Es wurde noch kein Projekt angelegt!\r\nBitte wählen Sie im Menü 'Projekt neu'"),
    .caption = QStringLiteral("Projekt laden"),
    .icon = kv::MessageIcon::Warning};

// Finds the dialog parts by object name: the list LV_PROJEKTE and the info box MLE_INFO. Each list
// item carries its record number under Qt::UserRole.
class ChoiceDialogTest : public RegisterWindowsTest
{
protected:
    static QListWidget *list(QWidget *dialog) { return dialog->findChild<QListWidget *>(QStringLiteral("LV_PROJEKTE")); }

    static QStringList entries(QWidget *dialog)
    {
        QStringList names;
        for (int row = 0; row < list(dialog)->count(); ++row)
            names.append(list(dialog)->item(row)->text());
        return names;
    }

    static QString info(QWidget *dialog)
    {
        return dialog->findChild<QPlainTextEdit *>(QStringLiteral("MLE_INFO"))->toPlainText();
    }

    // The entry of a record; null when the list has none.
    static QListWidgetItem *entryOf(QWidget *dialog, qint64 recNo)
    {
        for (int row = 0; row < list(dialog)->count(); ++row) {
            if (list(dialog)->item(row)->data(Qt::UserRole).toLongLong() == recNo)
                return list(dialog)->item(row);
        }
        return nullptr;
    }

    static QPoint centreOf(QWidget *dialog, qint64 recNo)
    {
        // The click point is the centre of the item's visual rectangle in the list's viewport
        // coordinates.
        return list(dialog)->visualItemRect(entryOf(dialog, recNo)).center();
    }

    static void clickEntry(QWidget *dialog, qint64 recNo)
    {
        // An ASSERT in this void helper ends only the helper; the streamed record number names the
        // missing entry.
        ASSERT_TRUE(entryOf(dialog, recNo)) << recNo;
        QTest::mouseClick(list(dialog)->viewport(), Qt::LeftButton, {}, centreOf(dialog, recNo));
    }

    // A double click as the platform delivers it: a click, then the double click.
    static void doubleClickEntry(QWidget *dialog, qint64 recNo)
    {
        clickEntry(dialog, recNo);
        QTest::mouseDClick(list(dialog)->viewport(), Qt::LeftButton, {}, centreOf(dialog, recNo));
    }

    // Runs the delete dialog from the main menu's item 7718; the action works
    // the dialog while it is shown and must end it.
    static void deleteThroughMenu(MYSHELLWINDOW &shell, std::function<void(WDLGPROJEKTLOESCHEN *)> action)
    {
        // The action must be registered before the menu item runs, because the dialog then runs
        // modally inside trigger. deleteClosedWindows then disposes of the closed dialog, so
        // shown<> reports none afterwards.
        testsupport::whenShown<WDLGPROJEKTLOESCHEN>(std::move(action));
        shell.shellMenu()->itemAction(7718)->trigger();
        deleteClosedWindows();
    }

    static void openThroughShell(MYSHELLWINDOW &shell, std::function<void(WDLGPROJEKTLADEN *)> action)
    {
        testsupport::whenShown<WDLGPROJEKTLADEN>(std::move(action));
        shell.DATEIPROJEKTOEFFNEN();
        deleteClosedWindows();
    }

    // In record order, so index i belongs to record i + 1.
    static QList<bool> deletedFlags()
    {
        QList<bool> flags;
        for (const Record &record : records())
            flags.append(record.deleted);
        return flags;
    }

    // The expected Yes/No question, owned by the dialog and with No as its default. Tests compare
    // the whole request against it.
    kv::MessageRequest question(QWidget *dialog, const QString &name) const
    {
        return {.owner = dialog,
                .text = QStringLiteral("Wollen Sie das Projekt ") + name + QStringLiteral(" wirklich löschen?"),
                .caption = QStringLiteral("Projekt löschen"),
                .icon = kv::MessageIcon::Warning,
                .buttons = kv::MessageButtons::YesNo,
                .defaultButton = kv::MessageAnswer::No};
    }
};

TEST_F(ChoiceDialogTest, AnEmptyRegisterIsReportedAndNoDialogShown)
{
    run(
        [&](MYSHELLWINDOW &shell) {
            // This run starts with a project-choice window already in the shell's place.
            QWidget *explorer = shell.NPROJEKTLADEN();
            ASSERT_TRUE(explorer);
            ui.answerMessage(kv::MessageAnswer::Ok);
            shell.shellMenu()->itemAction(7718)->trigger(); // would hang here if the dialog ran
            ASSERT_FALSE(ui.messages().isEmpty());
            kv::MessageRequest shownWarning = ui.messages().last();
            // Cleared because the expected warning has no owner.
            shownWarning.owner = nullptr;
            EXPECT_EQ(shownWarning, kNoProjectWarning);
            // The refused delete dialog leaves the explorer in its place.
            EXPECT_EQ(shell.NPROJEKTLADEN(), explorer);

            // The open dialog, with no project-choice window open.
            frame::closeWindow(explorer);
            ASSERT_EQ(shell.NPROJEKTLADEN(), nullptr);
            ui.answerMessage(kv::MessageAnswer::Ok);
            // With the explorer closed, the open command still only warns. The place stays empty
            // and no open dialog remains.
            shell.DATEIPROJEKTOEFFNEN();
            EXPECT_EQ(ui.messages().last().text, kNoProjectWarning.text);
            EXPECT_EQ(shell.NPROJEKTLADEN(), nullptr);
            deleteClosedWindows();
            EXPECT_EQ(shown<WDLGPROJEKTLADEN>(), nullptr);
        },
        true);
}

TEST_F(ChoiceDialogTest, ProjectsAreListedByTheTraditionalCollationDeletedOnesLeftOut)
{
    const qint64 berg = addRecord(QStringLiteral("Berg"), QStringLiteral("Bergbau\r\nFolgenutzung"));
    addRecord(QStringLiteral("apfel"));
    const qint64 gone = addRecord(QStringLiteral("Alt"));
    addRecord(QStringLiteral("Ärmel"));
    addRecord(QStringLiteral("Aue"));
    {
        // Deletes Alt's record through its own handle and commits and closes it before the shell
        // runs, so the dialog reads it as deleted.
        PM_DB table;
        table.goTo(gone);
        table.Delete();
        table.Commit();
        table.Close();
    }
    run([&](MYSHELLWINDOW &shell) {
        deleteThroughMenu(shell, [&](WDLGPROJEKTLOESCHEN *dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Projekt löschen"));
            // The expected order follows the collation, not plain case-blind order: Aue, Ärmel,
            // apfel, then Berg. Alt is left out as deleted.
            EXPECT_EQ(entries(dialog), (QStringList{"Aue", "Ärmel", "apfel", "Berg"}));
            EXPECT_EQ(shell.NPROJEKTLADEN(), dialog);

            clickEntry(dialog, berg);
            // The stored CRLF line break reads back as a single newline in the info box.
            EXPECT_EQ(info(dialog), QStringLiteral("Bergbau\nFolgenutzung"));
            EXPECT_EQ(dialog->oLVItem().recNo, berg);

            // Beside the entries: a beep, and the choice stays.
            QTest::mouseClick(list(dialog)->viewport(), Qt::LeftButton, {},
                              list(dialog)->viewport()->rect().bottomRight() - QPoint(3, 3));
            EXPECT_EQ(ui.beeps(), QList<kv::BeepKind>{kv::BeepKind::Warning});
            EXPECT_EQ(dialog->oLVItem().recNo, berg);
            EXPECT_TRUE(entryOf(dialog, berg)->isSelected());
            click(dialog, QStringLiteral("PB_ABBRUCH"));
        });
    });
    // Only Alt's deletion from before the run remains; Abbruch deleted nothing.
    EXPECT_EQ(deletedFlags(), (QList<bool>{false, false, true, false, false}));
}

TEST_F(ChoiceDialogTest, OfTwoProjectsOfOneNameTheChosenOneIsDeletedAndItsFoldersStay)
{
    const qint64 first = addRecord(QStringLiteral("Hafen"), QStringLiteral("das erste"));
    const qint64 second = addRecord(QStringLiteral("Hafen"), QStringLiteral("das zweite"));
    run([&](MYSHELLWINDOW &shell) {
        deleteThroughMenu(shell, [&](WDLGPROJEKTLOESCHEN *dialog) {
            EXPECT_EQ(entries(dialog), (QStringList{"Hafen", "Hafen"}));
            clickEntry(dialog, second);
            EXPECT_EQ(info(dialog), QStringLiteral("das zweite"));
            // The answer is queued before the click, because the question waits modally inside it.
            ui.answerMessage(kv::MessageAnswer::Yes);
            click(dialog, QStringLiteral("PB_OK"));
            EXPECT_EQ(ui.messages().last(), question(dialog, QStringLiteral("Hafen")));
        });
        EXPECT_TRUE(shell.PROJEKTCHANGED());
        // No explorer held the place in this run, so it is empty once the dialog ends.
        EXPECT_EQ(shell.NPROJEKTLADEN(), nullptr);
    });
    EXPECT_EQ(deletedFlags(), (QList<bool>{false, true}));
    // The other same-named record, chosen by record number rather than name, keeps its info.
    EXPECT_EQ(records().at(first - 1).values.value(QStringLiteral("INFO")), QStringLiteral("das erste"));
    EXPECT_TRUE(folderExists(QStringLiteral("C:\\ZONARA\\PROJEKTE\\Hafen\\CAD\\")));
    // Deleting the record leaves the project's folder and files on disk.
    EXPECT_TRUE(prefix.host(QStringLiteral("C:\\ZONARA\\PROJEKTE\\Hafen\\CAD\\PLAN.DWG")).size() > 0);
}

// A deleted project is no recent project: its slot closes up, and its item
// of the file menu goes (the separator with the last one).
TEST_F(ChoiceDialogTest, ADeletedProjectLeavesTheRecentProjectsAndTheFileMenu)
{
    const qint64 hafen = addRecord(QStringLiteral("Hafen"));
    const qint64 werft = addRecord(QStringLiteral("Werft"));
    // The five recent-project slots are values "1" to "5" under this current-user key.
    const QString recent = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Projekte");
    RegistryWrite(QStringLiteral("CU"), recent, QStringLiteral("1"), QStringLiteral("Hafen"));
    RegistryWrite(QStringLiteral("CU"), recent, QStringLiteral("2"), QStringLiteral("Werft"));
    // Reads all five slots; an empty slot reads as an empty string.
    auto values = [&] {
        QStringList names;
        for (const char *slot : {"1", "2", "3", "4", "5"})
            names.append(RegistryReadString(QStringLiteral("CU"), recent, QString::fromLatin1(slot)));
        return names;
    };
    run([&](MYSHELLWINDOW &shell) {
        EMPTYSHELLMENU *menu = shell.shellMenu();
        // Items 2 and 3 are the recent-project entries of the file menu, and -1 is their
        // separator.
        auto shown = [&](int id) { return menu->itemAction(id)->isVisible(); };
        ASSERT_TRUE(shown(2) && shown(3) && shown(-1));
        for (const auto &[recNo, name] : {std::pair{hafen, QStringLiteral("Hafen")}, std::pair{werft, QStringLiteral("Werft")}}) {
            deleteThroughMenu(shell, [&](WDLGPROJEKTLOESCHEN *dialog) {
                clickEntry(dialog, recNo);
                ui.answerMessage(kv::MessageAnswer::Yes);
                click(dialog, QStringLiteral("PB_OK"));
            });
            if (name == u"Hafen") {
                // After Hafen goes, Werft moves up to slot 1. Item 2 is hidden while item 3 and
                // the separator stay.
                EXPECT_EQ(values(), (QStringList{"Werft", "", "", "", ""}));
                EXPECT_FALSE(shown(2));
                EXPECT_TRUE(shown(3) && shown(-1));
            }
        }
        EXPECT_EQ(values(), (QStringList{"", "", "", "", ""}));
        EXPECT_FALSE(shown(2) || shown(3) || shown(-1));
    });
}

TEST_F(ChoiceDialogTest, NothingIsDeletedForAnOpenProjectALockedRecordOrANo)
{
    const qint64 hafen = addRecord(QStringLiteral("Hafen"));
    const qint64 werft = addRecord(QStringLiteral("Werft"));
    run([&](MYSHELLWINDOW &shell) {
        // Open in a project window: refused without a question.
        shell.DATEIPROJEKTBEARBEITEN(QStringLiteral("hafen"));
        ASSERT_EQ(shell.APROJEKTE().size(), 1);
        deleteThroughMenu(shell, [&](WDLGPROJEKTLOESCHEN *dialog) {
            clickEntry(dialog, hafen);
            // Only Ok is queued: an open project is refused with this warning alone, and no
            // question is asked.
            ui.answerMessage(kv::MessageAnswer::Ok);
            click(dialog, QStringLiteral("PB_OK"));
            EXPECT_EQ(ui.messages().last(),
                      (kv::MessageRequest{.owner = dialog,
                                          .text = QStringLiteral("Ein geöffnetes Projekt kann nicht gelöscht werden!"),
                                          .caption = QStringLiteral("Projekt löschen"),
                                          .icon = kv::MessageIcon::Warning}));
        });

        // Its record locked by another handle (another workstation): Yes deletes nothing.
        PM_DB other;
        // A second handle locks Werft's record. Yes answers the question and Ok the failure
        // message that follows.
        other.goTo(werft);
        ASSERT_TRUE(other.lockRecord());
        deleteThroughMenu(shell, [&](WDLGPROJEKTLOESCHEN *dialog) {
            clickEntry(dialog, werft);
            ui.answerMessage(kv::MessageAnswer::Yes);
            ui.answerMessage(kv::MessageAnswer::Ok);
            click(dialog, QStringLiteral("PB_OK"));
            EXPECT_EQ(ui.messages().last().text,
                      QStringLiteral("Das Projekt Werft wird gerade bearbeitet und konnte nicht gelöscht werden!"));
        });
        // Released before the next round, so its No is tested with the record free.
        other.unlock();
        other.Close();

        // No.
        deleteThroughMenu(shell, [&](WDLGPROJEKTLOESCHEN *dialog) {
            clickEntry(dialog, werft);
            ui.answerMessage(kv::MessageAnswer::No);
            click(dialog, QStringLiteral("PB_OK"));
            EXPECT_EQ(ui.messages().last(), question(dialog, QStringLiteral("Werft")));
        });

        // OK with nothing chosen asks nothing.
        const qsizetype shownBefore = ui.messages().size();
        deleteThroughMenu(shell, [&](WDLGPROJEKTLOESCHEN *dialog) { click(dialog, QStringLiteral("PB_OK")); });
        EXPECT_EQ(ui.messages().size(), shownBefore);
        // Nothing was deleted in any round, so the project-changed flag stays off.
        EXPECT_FALSE(shell.PROJEKTCHANGED());
    });
    EXPECT_EQ(deletedFlags(), (QList<bool>{false, false}));
}

TEST_F(ChoiceDialogTest, ADoubleClickAsksOnceAndDeletes)
{
    addRecord(QStringLiteral("Hafen"));
    const qint64 werft = addRecord(QStringLiteral("Werft"));
    run([&](MYSHELLWINDOW &shell) {
        const qsizetype shownBefore = ui.messages().size();
        deleteThroughMenu(shell, [&](WDLGPROJEKTLOESCHEN *dialog) {
            // One Yes is queued although the double click sends a click and a double click. Only
            // one question is asked, and the dialog ends on it.
            ui.answerMessage(kv::MessageAnswer::Yes);
            doubleClickEntry(dialog, werft);
        });
        ASSERT_EQ(ui.messages().size(), shownBefore + 1);
        EXPECT_EQ(ui.messages().last().text, QStringLiteral("Wollen Sie das Projekt Werft wirklich löschen?"));
        EXPECT_EQ(shown<WDLGPROJEKTLOESCHEN>(), nullptr);
        EXPECT_TRUE(shell.PROJEKTCHANGED());
    });
    EXPECT_EQ(deletedFlags(), (QList<bool>{false, true}));
}

TEST_F(ChoiceDialogTest, EveryWayOutGivesTheExplorerItsPlaceBack)
{
    addRecord(QStringLiteral("Hafen"));
    run(
        [&](MYSHELLWINDOW &shell) {
            // This run starts with the explorer in the shell's place. Each way out must hand the
            // place back to it.
            QWidget *explorer = shell.NPROJEKTLADEN();
            ASSERT_TRUE(explorer);
            // The four ways out: OK with nothing chosen, Abbruch, Escape, and closing the window.
            const std::function<void(WDLGPROJEKTLOESCHEN *)> ways[] = {
                [](WDLGPROJEKTLOESCHEN *dialog) { click(dialog, QStringLiteral("PB_OK")); },
                [](WDLGPROJEKTLOESCHEN *dialog) { click(dialog, QStringLiteral("PB_ABBRUCH")); },
                [](WDLGPROJEKTLOESCHEN *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); },
                [](WDLGPROJEKTLOESCHEN *dialog) { dialog->close(); },
            };
            for (const auto &way : ways) {
                deleteThroughMenu(shell, [&](WDLGPROJEKTLOESCHEN *dialog) {
                    EXPECT_EQ(shell.NPROJEKTLADEN(), dialog);
                    way(dialog);
                });
                EXPECT_EQ(shell.NPROJEKTLADEN(), explorer);
                EXPECT_EQ(shown<WDLGPROJEKTLOESCHEN>(), nullptr);
            }
            // The explorer command finds the explorer, and opens no second one.
            shell.DATEIPROJEKTEXPLORER();
            EXPECT_EQ(shell.NPROJEKTLADEN(), explorer);
        },
        true);
}

TEST_F(ChoiceDialogTest, TheOpenDialogOpensTheChosenProjectAndNothingWithoutAChoice)
{
    addRecord(QStringLiteral("Hafen"), QStringLiteral("Hafenerweiterung"));
    const qint64 werft = addRecord(QStringLiteral("Werft"));
    run([&](MYSHELLWINDOW &shell) {
        openThroughShell(shell, [&](WDLGPROJEKTLADEN *dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Projekt laden"));
            EXPECT_EQ(shell.NPROJEKTLADEN(), dialog);
            // OK with nothing chosen opens no project and leaves the place empty.
            click(dialog, QStringLiteral("PB_OK"));
        });
        EXPECT_TRUE(shell.APROJEKTE().isEmpty());
        EXPECT_EQ(shell.NPROJEKTLADEN(), nullptr);

        openThroughShell(shell, [&](WDLGPROJEKTLADEN *dialog) {
            // A double click on Werft opens it and ends the dialog. Opening a project does not set
            // the project-changed flag.
            doubleClickEntry(dialog, werft);
        });
        ASSERT_EQ(shell.APROJEKTE().size(), 1);
        EXPECT_EQ(shell.APROJEKTE().first().name, QStringLiteral("Werft"));
        EXPECT_EQ(shell.NPROJEKTLADEN(), nullptr);
        EXPECT_FALSE(shell.PROJEKTCHANGED());
    });
    EXPECT_EQ(deletedFlags(), (QList<bool>{false, false}));
}

} // namespace
