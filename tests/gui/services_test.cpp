/*
 * Tests the input dialog and the launcher of outside programs against a scripted UI, which answers
 * each request from what the test queued and records the request for checking. The fixture
 * installs the scripted services for the whole test. wdlgEingabe turns the answer into a result
 * code and text, and StartExtern hands program, arguments and working folder on as one request.
 */
#include "gui/startextern.h"
#include "gui/wdlgeingabe.h"

#include "platform/ui/scriptedui.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ServicesTest : public ::testing::Test
{
protected:
    // Declared before scope, so it is built first and outlives the scope that hands its services
    // to the code under test.
    kv::ScriptedUi ui;
    kv::UiScope scope{ui.services()};
};

TEST_F(ServicesTest, InputDialogGivesTheTypedTextOrCancelled)
{
    QWidget owner;
    ui.answerInput(QStringLiteral("Geheim 1"));
    // RESULT stays 0 until Show is called; OK then sets 1 and the typed text, and cancel sets 2
    // and empty text.
    wdlgEingabe dialog(&owner, QStringLiteral("Bitte neue Schlüsselnummer eingeben"), false);
    EXPECT_EQ(dialog.RESULT(), 0);
    EXPECT_EQ(dialog.Show(), wdlgEingabe::kOk);
    EXPECT_EQ(dialog.EINGABE(), QStringLiteral("Geheim 1"));
    EXPECT_EQ(dialog.RESULT(), 1);

    ui.cancelInput();
    // The third argument masks the typing; with no owner, the recorded request has a null owner
    // and the masked flag set.
    wdlgEingabe masked(nullptr, QStringLiteral("Passwort"), true);
    EXPECT_EQ(masked.Show(), wdlgEingabe::kCancelled);
    EXPECT_EQ(masked.EINGABE(), QString());
    EXPECT_EQ(masked.RESULT(), 2);

    ASSERT_EQ(ui.prompts().size(), 2);
    EXPECT_EQ(ui.prompts()[0],
              (kv::InputRequest{.owner = &owner, .prompt = QStringLiteral("Bitte neue Schlüsselnummer eingeben")}));
    EXPECT_EQ(ui.prompts()[1], (kv::InputRequest{.prompt = QStringLiteral("Passwort"), .masked = true}));
}

// An input dialog bears the caption given, else that of the window it belongs
// to (the nearest above its owner that has one); never the program's file name.
TEST_F(ServicesTest, InputDialogBearsItsCaptionOrThatOfItsWindow)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Flächenbilanzen verwalten"));
    auto *page = new QWidget(&window);
    QWidget untitled;
    const struct
    {
        const char *what;
        QWidget *owner;
        QString caption;
        QString shown;
    } cases[] = {
        {"caption given", &window, QStringLiteral("Neues Zonara Korvanel 5 - Objekt"),
         QStringLiteral("Neues Zonara Korvanel 5 - Objekt")},
        {"the owner's", &window, {}, QStringLiteral("Flächenbilanzen verwalten")},
        {"the window above the owner", page, {}, QStringLiteral("Flächenbilanzen verwalten")},
        {"no owner, caption given", nullptr, QStringLiteral("Topobase"), QStringLiteral("Topobase")},
        {"nothing to go by", &untitled, {}, QString()},
    };
    for (const auto &c : cases) {
        // Each dialog is cancelled, because only the caption and owner of the request are checked.
        ui.cancelInput();
        // An empty caption falls back to the nearest titled window from the owner upward. page has
        // no title, so its parent's title is shown, and the untitled owner gives empty text.
        wdlgEingabe dialog(c.owner, QStringLiteral("Bezeichnung"), false, c.caption);
        dialog.Show();
        EXPECT_EQ(ui.prompts().last().caption, c.shown) << c.what;
        EXPECT_EQ(ui.prompts().last().owner, c.owner) << c.what;
    }
}

TEST_F(ServicesTest, StartExternPassesEachArgumentWholeAndTheWorkingFolder)
{
    // A help file name with a blank and shell characters stays one argument.
    const QStringList arguments{QStringLiteral("Hilfe zu Plan; rm -rf.HLP")};
    // The arguments stay a list, so the name with a blank and a semicolon reaches the request as
    // one element.
    EXPECT_TRUE(StartExtern(QStringLiteral("C:\\WINDOWS\\WINHLP32.EXE"), QStringLiteral("C:\\ZONARA\\HLP\\"), arguments));
    ui.answerDesktop(false);
    // The desktop answer false makes this start fail, but the request is still recorded, with no
    // arguments.
    EXPECT_FALSE(StartExtern(QStringLiteral("C:\\ZONARA\\PRG\\X.EXE"), QStringLiteral("C:\\ZONARA\\PRG\\")));

    ASSERT_EQ(ui.startedPrograms().size(), 2);
    EXPECT_EQ(ui.startedPrograms()[0], (kv::StartRequest{.program = QStringLiteral("C:\\WINDOWS\\WINHLP32.EXE"),
                                                         .arguments = arguments,
                                                         .workingFolder = QStringLiteral("C:\\ZONARA\\HLP\\")}));
    EXPECT_TRUE(ui.startedPrograms()[1].arguments.isEmpty());
}

} // namespace
