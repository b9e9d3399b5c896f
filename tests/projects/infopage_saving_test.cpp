// Saving from the information page: one click on a "Speichern" right after
// typing saves what the page shows; and another workstation (a second process
// on the same work folder) saving or deleting the project meanwhile: its save
// is kept, a clash in the same field is told and nothing is written, a deleted
// project is not brought back.

#include "projects/tab_info.h"
#include "projects/wdtapm.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"

#include "projectfixture.h"
#include "typing.h"
#include "../xbase/handles.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Drives a project's information page inside the shell fixture and checks what reaches the project
// table after one click on a save button. Each case opens the page with DATEIPROJEKTBEARBEITEN on
// "TAB_INFO", types into its edits through key events, queues message-box answers on the fixture's
// ui before the click, and then compares stored fields, shown text and the button's state. The
// second test starts a separate probe process that opens the same table shared and changes or
// deletes the record between the typing and the click. kBase is the description each project here
// starts with, and every case appends to it.
const QString kBase = QStringLiteral("Aufstellung des Bebauungsplans");

class InfoPageSavingTest : public ProjectWindowTest
{
protected:
    // The order of these calls must match the order of the cases in the second test, whose probe
    // moves to record i + 1 for case i: Nord is case 0 and record 1, West is case 3 and record 4.
    InfoPageSavingTest()
    {
        // Record numbers 1 to 4: one project per case, as one case deletes its own.
        addPlanningProject(QStringLiteral("Nord"), QStringLiteral("NORD"));
        addPlanningProject(QStringLiteral("Mitte"), QStringLiteral("MITTE"));
        addPlanningProject(QStringLiteral("Süd"), QStringLiteral("SUED"));
        addPlanningProject(QStringLiteral("West"), QStringLiteral("WEST"));
    }

    // Takes the info page of the last listed project window after the shell opened the project on
    // that page, and returns null when no window is listed, which callers stop on with
    // ASSERT_TRUE.
    static TAB_INFO *openInfoPage(MYSHELLWINDOW &shell, const QString &project)
    {
        shell.DATEIPROJEKTBEARBEITEN(project, QStringLiteral("TAB_INFO"));
        const QList<WDTAPM *> windows = projectWindows(shell);
        return windows.isEmpty() ? nullptr : windows.last()->infoPage();
    }

    static QPlainTextEdit *description(const TAB_INFO &page)
    {
        return page.findChild<QPlainTextEdit *>(QStringLiteral("INFO"));
    }

    // Finds a button by its object name, as "PB_CHANGEINFO" for the description and "PB_CHANGE"
    // for the name.
    static QPushButton *button(const TAB_INFO &page, const char *name)
    {
        return page.findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // Appends to the description as the user does.
    static void appendToDescription(const TAB_INFO &page, const QString &text)
    {
        QPlainTextEdit *info = description(page);
        // Focus first, so the key events typed next reach this editor.
        info->setFocus();
        // Without this the text goes in wherever the cursor stands: typing "Neu: " at the start
        // gives "Neu: Aufstellung des Bebauungsplans", not kBase followed by the text the
        // expectations hold.
        info->moveCursor(QTextCursor::End);
        testsupport::typeText(info, text);
    }

    // A real press and release through QTest, so each case proves that a single mouse click is
    // enough to save.
    static void clickOnce(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(InfoPageSavingTest, OneClickAfterTypingSavesWhatThePageShows)
{
    struct Case
    {
        const char *what;
        std::function<void(TAB_INFO &)> type;
        const char *button;
        // Queued in this order before the click. For the rename, Yes lets it be saved and No keeps
        // the window open.
        QList<kv::MessageAnswer> answers;
        QString project; // as it is named afterwards
        QStringView field;
        QString stored;
    };
    const QList<Case> cases = {
        {"the description",
         [](TAB_INFO &page) { appendToDescription(page, QStringLiteral(" mit Änderung")); }, "PB_CHANGEINFO", {},
         "Nord", u"INFO", kBase + QStringLiteral(" mit Änderung")},
        {"the name, saved after the question",
         [](TAB_INFO &page) {
             QLineEdit *name = page.findChild<QLineEdit *>(QStringLiteral("P_NAME"));
             name->setFocus();
             name->selectAll();
             testsupport::typeText(name, QStringLiteral("Nord II"));
         },
         "PB_CHANGE", {kv::MessageAnswer::Yes, kv::MessageAnswer::No}, "Nord II", u"P_NAME", "Nord II"},
    };
    // Both cases open "Nord". The description case must run first, because the name case renames
    // the record to "Nord II" and "Nord" can no longer be found afterwards.
    run([&](MYSHELLWINDOW &shell) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            TAB_INFO *page = openInfoPage(shell, QStringLiteral("Nord"));
            ASSERT_TRUE(page);
            // Off at opening, so only the typing can have turned it on.
            ASSERT_FALSE(button(*page, c.button)->isEnabled());
            c.type(*page);
            for (const kv::MessageAnswer answer : c.answers)
                ui.answerMessage(answer);
            clickOnce(button(*page, c.button));
            // No answer left means exactly as many boxes came up as were answered.
            EXPECT_EQ(ui.pendingAnswers(), 0);
            EXPECT_EQ(storedField(c.project, c.field), c.stored);
            EXPECT_FALSE(button(*page, c.button)->isEnabled());
            // value(0) gives null when no window is listed.
            closeProjectWindow(projectWindows(shell).value(0));
        }
    });
}

TEST_F(InfoPageSavingTest, AnotherWorkstationsSaveIsKeptAndAClashIsToldAndRefused)
{
    using A = kv::MessageAnswer;
    // The question that ends each clash box, placed after the sentence saying what happened.
    const QString reload =
        QStringLiteral("\r\n\r\nSoll ich den Datensatz neu laden? Ihre Änderungen gehen dabei verloren.");
    struct Case
    {
        const char *what;
        QString project;
        QStringList elsewhere; // the other workstation's commands on the project's record
        QList<A> answers;
        QStringList boxes;
        QList<QPair<QStringView, QString>> stored;
        QString shown; // the description on the page afterwards
        bool buttonOn;
    };
    const QList<Case> cases = {
        {"a description here, a note there: both kept",
         "Nord",
         {"set INFO_1 Notiz dort", "save"},
         {},
         {},
         {{u"INFO", kBase + " hier"}, {u"INFO_1", "Notiz dort"}},
         kBase + " hier",
         false},
        {"both appended to the description: refused, the other's text stays, this one too",
         "Mitte",
         {"set INFO " + kBase + " dort", "save"},
         {A::No},
         {"Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert: Beschreibung.\r\n"
          "Die Änderungen sind nicht gespeichert."
          + reload},
         {{u"INFO", kBase + " dort"}},
         kBase + " hier",
         true},
        {"both appended, read anew: the other's text shown, nothing left to save",
         "Süd",
         {"set INFO " + kBase + " dort", "save"},
         {A::Yes},
         {"Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert: Beschreibung.\r\n"
          "Die Änderungen sind nicht gespeichert."
          + reload},
         {{u"INFO", kBase + " dort"}},
         kBase + " dort",
         false},
        {"deleted there: not brought back",
         "West",
         {"delete"},
         {A::Ok},
         {"Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz gelöscht.\r\n"
          "Die Änderungen sind nicht gespeichert."},
         {},
         kBase + " hier",
         true},
    };
    run([&](MYSHELLWINDOW &shell) {
        // i + 1 is the record number of case i, given the order in which the constructor adds the
        // projects.
        for (qsizetype i = 0; i < cases.size(); ++i) {
            const Case &c = cases.at(i);
            SCOPED_TRACE(c.what);
            TAB_INFO *page = openInfoPage(shell, c.project);
            ASSERT_TRUE(page);
            // A separate process per case, so its table handle and its saves act as another
            // workstation's would. XBASE_LOCKPROBE is streamed out only when the probe fails to
            // start.
            xbasetest::HandleInProbe other;
            ASSERT_TRUE(other.started) << XBASE_LOCKPROBE;
            EXPECT_EQ(other.run(QStringLiteral("open C:\\ZONARA\\DBK\\PROJEKTE.DBF shared")), QStringLiteral("ok"));
            EXPECT_EQ(other.run(QStringLiteral("goto %1").arg(i + 1)), QStringLiteral("ok"));
            // Makes sure the probe stands on this case's record before anything is changed there.
            EXPECT_EQ(other.run(QStringLiteral("get P_NAME")), c.project);

            // Typed before the other workstation acts, so the page holds an older copy of the
            // record when the click comes.
            appendToDescription(*page, QStringLiteral(" hier"));
            for (const QString &command : c.elsewhere)
                EXPECT_EQ(other.run(command), QStringLiteral("ok")) << qPrintable(command);
            for (const A answer : c.answers)
                ui.answerMessage(answer);
            // Only the boxes raised from here on belong to this click.
            const qsizetype mark = ui.messages().size();
            clickOnce(button(*page, "PB_CHANGEINFO"));

            QStringList boxes;
            for (const kv::MessageRequest &box : ui.messages().mid(mark)) {
                boxes.append(box.text);
                EXPECT_EQ(box.caption, QStringLiteral("Änderungen speichern"));
                EXPECT_EQ(box.owner, page);
                EXPECT_EQ(box.icon, kv::MessageIcon::Warning);
            }
            // Worked cases: "Nord" shows no box and keeps both writes. "Mitte" answers No and
            // keeps " dort" stored and " hier" shown with the button on. "Süd" answers Yes and
            // shows " dort" with the button off. "West" shows the deletion box.
            EXPECT_EQ(boxes, c.boxes);
            EXPECT_EQ(ui.pendingAnswers(), 0);
            for (const auto &[field, value] : c.stored)
                EXPECT_EQ(storedField(c.project, field), value) << qPrintable(field.toString());
            // Only the "West" case has no stored pairs, so its P_NAME must read as invalid,
            // meaning the record stays gone.
            EXPECT_EQ(storedValue(c.project, u"P_NAME").isValid(), !c.stored.isEmpty()) << "deleted stays deleted";
            EXPECT_EQ(description(*page)->toPlainText(), c.shown);
            EXPECT_EQ(button(*page, "PB_CHANGEINFO")->isEnabled(), c.buttonOn);

            // The user lets the edit go; the window closes.
            page->tableServer()->refresh();
            closeProjectWindow(projectWindows(shell).value(0));
        }
    });
}

} // namespace
