// Saving from the plain view as the user does it: typed into a cell or the
// form, then one click saves it; and another workstation (a second view in
// this process, a second process) saving or deleting the record meanwhile.

#include "plainviewfixture.h"

#include "gui/menugetid.h"
#include "xbase/table.h"

#include "typing.h"
#include "../../xbase/handles.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Types into a cell of the browse view as the user does: the editor opened on it, all of it replaced.
void typeInCell(const WDTAFESTSETZ &view, int row, int column, const QString &text)
{
    // The index is made current before edit() so the editor opens on the cell the user would have
    // selected, and a later click elsewhere or a view switch then leaves this cell.
    QTableView *rows = view.BROWSER();
    const QModelIndex index = rows->model()->index(row, column);
    rows->setCurrentIndex(index);
    rows->edit(index);
    // The editor is found as the viewport's QLineEdit child. A failing ASSERT_TRUE returns from
    // this helper only, so the calling case carries on.
    auto *editor = rows->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    // Selecting all first makes the typed text replace the whole cell rather than being inserted
    // at the cursor.
    editor->selectAll();
    testsupport::typeText(editor, text);
}

// Clicks a cell of the browse view.
void clickCell(const WDTAFESTSETZ &view, int row, int column)
{
    QTableView *rows = view.BROWSER();
    // visualRect is in viewport coordinates, so the click lands at the cell's centre on the
    // viewport and goes through the view's own mouse handling, which moves the current row.
    const QRect cell = rows->visualRect(rows->model()->index(row, column));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, cell.center());
}

// Runs a command of the view's menu as a click on its item does.
void clickMenu(const WDTAFESTSETZ &view, QStringView command)
{
    // MENUGETID turns the command name into the item's id; triggering that item's QAction runs
    // what a click on it runs, without opening the menu.
    view.menu()->itemAction(MENUGETID(view.menu(), command))->trigger();
}

// Shows the shell and makes it the active window on construction, so focus and typing in the views
// opened inside it behave as on screen.
class PlainViewSavingTest : public PlainViewTest
{
protected:
    PlainViewSavingTest()
    {
        shell->show();
        QApplication::setActiveWindow(shell.get());
    }

    // ZANT as each case starts from, its index file built anew.
    void writeFreshZant() const
    {
        // Both files are removed before the table is written again, so nothing of the previous
        // case's table or index survives into the next case.
        for (const char *file : {"ZANT.DBF", "ZANT.CDX"})
            QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\") + QLatin1String(file)));
        // Two records: record 1 is the one typed into, and record 2 gives a click on the next row
        // somewhere to go.
        writeZant({"CODE_NR", "BESCHREIBU", "OBJ_ID"}, {{"1010", "Wohngebiet", "A1"}, {"2020", "Mischgebiet", "A2"}});
    }

    // The view is shown before ViewAs so the chosen view is really on screen. goTop makes row 0
    // and the table server's current record agree before any typing.
    std::unique_ptr<WDTAFESTSETZ> openView(frame::DataWindow::View shown)
    {
        auto view = std::make_unique<WDTAFESTSETZ>(shell.get());
        view->show();
        view->ViewAs(shown);
        view->tableServer()->goTop();
        return view;
    }
};

TEST_F(PlainViewSavingTest, OneClickAfterTypingSavesWhatTheViewShows)
{
    using View = frame::DataWindow::View;
    // Each case pairs one way of typing with the single click that must save it.
    struct Case
    {
        const char *what;
        View shown;
        std::function<void(WDTAFESTSETZ &)> type;
        std::function<void(WDTAFESTSETZ &)> click;
    };
    const QList<Case> cases = {
        {"a cell, then \"Formular\"", View::Browse,
         [](WDTAFESTSETZ &view) { typeInCell(view, 0, 1, QStringLiteral("Wohngebiet Nord")); },
         [](WDTAFESTSETZ &view) { clickMenu(view, u"VIEWFORM"); }},
        {"a cell, then the next row", View::Browse,
         [](WDTAFESTSETZ &view) { typeInCell(view, 0, 1, QStringLiteral("Wohngebiet Nord")); },
         [](WDTAFESTSETZ &view) { clickCell(view, 1, 1); }},
        {"the form, then \"Tabelle\"", View::Form,
         [](WDTAFESTSETZ &view) {
             auto *edit = view.generatedForm()->findChild<QLineEdit *>(QStringLiteral("BESCHREIBU"));
             ASSERT_TRUE(edit);
             edit->setFocus();
             edit->selectAll();
             testsupport::typeText(edit, QStringLiteral("Wohngebiet Nord"));
         },
         [](WDTAFESTSETZ &view) { clickMenu(view, u"VIEWTABLE"); }},
    };
    // Each case writes a fresh table and opens its own view; the unique_ptr destroys that view at
    // the end of the iteration, before the next case removes the files.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFreshZant();
        const std::unique_ptr<WDTAFESTSETZ> view = openView(c.shown);
        c.type(*view);
        c.click(*view);
        // storedZant reads record 1 through its own read-only handle, so this is what reached the
        // file, not what the view still holds.
        EXPECT_EQ(storedZant(u"BESCHREIBU"), QStringLiteral("Wohngebiet Nord"));
        // No message box and no error-handler entry: the one click saves without asking anything.
        EXPECT_TRUE(ui.messages().isEmpty());
        EXPECT_TRUE(handled.isEmpty());
    }
}

TEST_F(PlainViewSavingTest, AnotherWorkstationsSaveIsKeptAndAClashIsToldAndRefused)
{
    using A = kv::MessageAnswer;
    // The box expected when the field typed here was also changed elsewhere; it asks whether to
    // reload.
    const QString changed = QStringLiteral(
        "Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert: BESCHREIBU.\r\n"
        "Die Änderungen sind nicht gespeichert.\r\n\r\n"
        "Soll ich den Datensatz neu laden? Ihre Änderungen gehen dabei verloren.");
    const QString deleted = QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz gelöscht.\r\n"
                                           "Die Änderungen sind nicht gespeichert.");
    struct Case
    {
        const char *what;
        QString field;                  // the field the other workstation changes (none: it deletes)
        // Answers queued for the boxes in order; pendingAnswers() must be 0 afterwards, so each
        // one has to be asked for.
        QList<A> answers;
        QStringList boxes;
        // storedObject and storedName are record 1's OBJ_ID and BESCHREIBU in the file after the
        // click.
        QString storedObject;
        QString storedName;
        QString shownName;              // in the row after the switch
        bool deletedThere = false;
    };
    // In the first case the other side sets OBJ_ID to "dort" while BESCHREIBU here becomes "hier
    // getippt", and the file keeps both. In the deleted case the file keeps "A1" and "Wohngebiet",
    // and record 1 stays marked deleted.
    const QList<Case> cases = {
        {"different fields: both kept", "OBJ_ID", {}, {}, "dort", "hier getippt", "hier getippt"},
        {"the same field: refused, the edit stays in the row", "BESCHREIBU", {A::No}, {changed}, "A1", "dort",
         "hier getippt"},
        {"the same field, read anew: the other's value in the row", "BESCHREIBU", {A::Yes}, {changed}, "A1", "dort",
         "dort"},
        {"deleted there: not brought back", {}, {A::Ok}, {deleted}, "A1", "Wohngebiet", "hier getippt", true},
    };
    // Every case runs twice: first with the other workstation as a separate process driven through
    // the probe, then as a second view in this process.
    for (const bool otherProcess : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(otherProcess ? "another process" : "another view");
            SCOPED_TRACE(c.what);
            writeFreshZant();
            const std::unique_ptr<WDTAFESTSETZ> here = openView(frame::DataWindow::View::Browse);
            // The message count before this case, so only the boxes raised from here on are
            // compared.
            const qsizetype mark = ui.messages().size();
            // The edit here is typed but not saved, so the click at the end saves over a record
            // that changed meanwhile.
            typeInCell(*here, 0, 1, QStringLiteral("hier getippt"));

            const QString value = QStringLiteral("dort");
            if (otherProcess) {
                // The probe answers each text command with "ok" on success. It opens ZANT shared,
                // moves to record 1, and then deletes it or sets and saves the field. It ends with
                // this block, before the click here.
                xbasetest::HandleInProbe other;
                ASSERT_TRUE(other.started) << XBASE_LOCKPROBE;
                EXPECT_EQ(other.run(QStringLiteral("open ") + kZant + QStringLiteral(" shared")), QStringLiteral("ok"));
                EXPECT_EQ(other.run(QStringLiteral("goto 1")), QStringLiteral("ok"));
                if (c.deletedThere) {
                    EXPECT_EQ(other.run(QStringLiteral("delete")), QStringLiteral("ok"));
                } else {
                    EXPECT_EQ(other.run(QStringLiteral("set %1 %2").arg(c.field, value)), QStringLiteral("ok"));
                    EXPECT_EQ(other.run(QStringLiteral("save")), QStringLiteral("ok"));
                }
            } else {
                const std::unique_ptr<WDTAFESTSETZ> other = openView(frame::DataWindow::View::Browse);
                if (c.deletedThere) {
                    other->tableServer()->deleteRecord(); // as the deletion of another program
                } else {
                    // Column 2 is OBJ_ID and column 1 is BESCHREIBU, in the field order
                    // writeFreshZant gives. The other view's switch to the form saves its edit.
                    typeInCell(*other, 0, c.field == u"OBJ_ID" ? 2 : 1, value);
                    clickMenu(*other, u"VIEWFORM");
                }
            }
            // Answers are queued before the click because the boxes come up during it.
            for (const A answer : c.answers)
                ui.answerMessage(answer);
            clickMenu(*here, u"VIEWFORM");

            QStringList boxes;
            for (const kv::MessageRequest &box : ui.messages().mid(mark)) {
                boxes.append(box.text);
                EXPECT_EQ(box.caption, QStringLiteral("Änderungen speichern"));
                // Each box must be owned by the view whose save was refused, not by the other one.
                EXPECT_EQ(box.owner, here.get());
                EXPECT_EQ(box.icon, kv::MessageIcon::Warning);
            }
            EXPECT_EQ(boxes, c.boxes);
            EXPECT_EQ(ui.pendingAnswers(), 0);
            EXPECT_EQ(storedZant(u"OBJ_ID"), c.storedObject);
            EXPECT_EQ(storedZant(u"BESCHREIBU"), c.storedName);
            // A separate read-only handle checks record 1's deletion mark in the file itself.
            xbase::Table check;
            check.open(kZant, xbase::OpenOptions().setReadOnly(true));
            check.goTo(1);
            EXPECT_EQ(check.isDeleted(), c.deletedThere);
            // What the view here holds after the switch: the typed value when it was kept or
            // refused, and the other side's value when the user chose to read the record anew.
            EXPECT_EQ(here->tableServer()->valueTrimmed(u"BESCHREIBU").toString(), c.shownName);
            EXPECT_TRUE(handled.isEmpty());

            // The user lets the edit go.
            here->tableServer()->refresh();
        }
    }
}

} // namespace
