/*
 * Exercises the balance viewer as the project window opens it, by class name through the fixture.
 * The cases cover which tabs appear for each mix of areas, lines and quantities tables, and the
 * warning with a null window when nothing can be shown. They also cover the open-balance flag and
 * the table handles being released on destroy, the stored AutoZoom value, placement on top or
 * inside the shell's MDI area, and the row order of an areas table without its index. Each case
 * writes its tables with writeTable, opens a viewer with openViewer and finds widgets by object
 * name. It then destroys the viewer and calls deleteClosedWindows, so the flag and the file
 * handles are checked only after the window is really gone.
 */
#include "viewerfixture.h"

#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wdtaflbiltable.h"

#include "gui/closewindow.h"
#include "gui/class_registry.h"
#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"
#include "platform/registry/registry.h"
#include "platform/ui/qtmessageboxservice.h"
#include "platform/winpath/winpath.h"
#include "xbase/table.h"

#include <QCheckBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include "modaldialog.h"
#include "qtprinters.h"

namespace {

// Registry key under the current user where the viewer's AutoZoom checkbox keeps its QuickZoom
// value, as the AutoZoom case reads and writes it.
const QString kProjektKey = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Projekt");
// Exact text expected in the warning box when no table has rows, including the CR LF line break.
const QString kNothingToShow = QStringLiteral("Keine Bilanzdaten vorhanden!\r\nIch kann keine Bilanz anzeigen.");

// Whether a table can be opened exclusively: no handle holds it open.
bool closedEverywhere(const QString &path)
{
    xbase::Table table;
    // An exclusive open throws kv::Error while any other handle still holds the file, so a throw
    // means some window has not released the table.
    try {
        table.open(path, xbase::OpenOptions().setShared(false));
    } catch (const kv::Error &) {
        return false;
    }
    return true;
}

// The list of a page of the viewer, by the page's tab name.
QTreeView *listOf(const WDTAFLBIL &viewer, const QString &tab)
{
    const auto *tabs = viewer.findChild<MYTABCONTROL *>(QStringLiteral("TABFLBIL"));
    // ANAMESYM holds the tab names index-aligned with the pages in ATABS; an unknown name gives
    // indexOf -1, and value(-1) yields null, so the helper returns null instead of failing.
    const QWidget *page = tabs->ATABS().value(tabs->ANAMESYM().indexOf(tab));
    return page ? page->findChild<QTreeView *>(QStringLiteral("LVBILANZ")) : nullptr;
}

// The text of a cell of such a list.
QString cellText(const QTreeView *list, int row, int column)
{
    // Out-of-range cells give an invalid index whose data is an empty QVariant, so the result is
    // then an empty string.
    return list->model()->index(row, column).data().toString();
}

} // namespace

TEST_F(ViewerTest, TheTabsFollowWhichOfTheThreeTablesHoldRows)
{
    // Missing writes no file, Empty writes a table with no rows, Rows writes one row; three tables
    // in three states give 27 combinations.
    enum State { Missing, Empty, Rows };
    // Tab names and captions are index-aligned; the areas table owns two tabs (TREE and FORM),
    // lines and quantities one each.
    const char *tabs[] = {"TREE", "FORM", "LINIE", "MENGE"};
    const char *captions[] = {"Schematische Darstellung Flächen", "Tabelle Flächen", "Tabelle Linien",
                              "Tabelle Mengen"};
    int drawing = 0;
    for (const State areas : {Missing, Empty, Rows}) {
        for (const State lines : {Missing, Empty, Rows}) {
            for (const State quantities : {Missing, Empty, Rows}) {
                // Each combination gets its own drawing name, PLAN1 to PLAN27, so tables written
                // for an earlier combination never count for a later one.
                const QString name = QStringLiteral("PLAN%1").arg(++drawing);
                const State states[] = {areas, lines, quantities};
                const char *prefixes[] = {"FL_", "LI_", "ME_"};
                QStringList expectedTabs;
                QStringList expectedCaptions;
                for (int table = 0; table < 3; ++table) {
                    if (states[table] != Missing)
                        writeTable(prefixes[table] + name, states[table] == Rows
                                                               ? QList<balancestest::Row>{{"1010", "Wohngebiet", 25}}
                                                               : QList<balancestest::Row>{});
                    if (states[table] != Rows)
                        continue;
                    // Maps a table to its tabs: areas (0) runs tab 0 to 1, giving TREE and FORM;
                    // lines (1) starts and ends at 2, giving LINIE; quantities (2) gives only
                    // MENGE.
                    for (int tab = table == 0 ? 0 : table + 1; tab <= table + 1; ++tab) {
                        expectedTabs.append(tabs[tab]);
                        expectedCaptions.append(captions[tab]);
                    }
                }
                SCOPED_TRACE(name.toStdString());
                // Counts boxes shown so far so the checks below see only the boxes this opening
                // adds.
                const qsizetype boxes = ui.messages().size();
                // Queues the answer to the warning box before opening, so the modal request
                // returns instead of waiting for a click.
                if (expectedTabs.isEmpty())
                    ui.answerMessage(kv::MessageAnswer::Ok);

                // The viewer is always opened on the FL_ path, even when that file was never
                // written; the lines and quantities tables are found beside it by name.
                WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_") + name), true);

                if (expectedTabs.isEmpty()) {
                    EXPECT_EQ(viewer, nullptr);
                    ASSERT_EQ(ui.messages().size(), boxes + 1);
                    EXPECT_EQ(ui.messages().last().text, kNothingToShow);
                    EXPECT_FALSE(balanceOpen());
                    continue;
                }
                ASSERT_TRUE(viewer);
                EXPECT_EQ(ui.messages().size(), boxes);
                const auto *tabControl = viewer->findChild<MYTABCONTROL *>(QStringLiteral("TABFLBIL"));
                EXPECT_EQ(tabControl->ANAMESYM(), expectedTabs);
                EXPECT_EQ(tabCaptions(*viewer), expectedCaptions);
                EXPECT_EQ(tabControl->currentIndex(), 0);
                // SERVER is set whenever the areas file exists, even with no rows, and stays null
                // only when it is missing.
                EXPECT_EQ(viewer->SERVER() != nullptr, areas != Missing);
                EXPECT_TRUE(balanceOpen());
                viewer->DESTROY();
                // Destroying only marks the window closed; deleteClosedWindows performs the
                // deletion, and only then is the flag expected to drop.
                deleteClosedWindows();
                EXPECT_FALSE(balanceOpen());
            }
        }
    }
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(ViewerTest, NothingToShowGivesTheBoxNoWindowAndTheFlagFalse)
{
    writeTable(QStringLiteral("FL_LEER"), {});
    ui.answerMessage(kv::MessageAnswer::Ok);

    // A single empty areas table with no siblings is the simplest case that has nothing to show.
    EXPECT_EQ(openViewer(tablePath(QStringLiteral("FL_LEER")), true), nullptr);

    ASSERT_EQ(ui.messages().size(), 1);
    const kv::MessageRequest &box = ui.messages().first();
    EXPECT_EQ(box.text, kNothingToShow);
    EXPECT_EQ(box.caption, "Zonara - Bilanzierung");
    EXPECT_EQ(box.icon, kv::MessageIcon::Warning);
    EXPECT_EQ(box.buttons, kv::MessageButtons::Ok);
    EXPECT_FALSE(balanceOpen());
    // The log records both the opening and the closing although no window ever appeared.
    EXPECT_EQ(logLines(), QStringList({"Flächenbilanz zeigen", "Flächenbilanz schliessen"}));
    // The refused viewer must still have released the table it looked into.
    EXPECT_TRUE(closedEverywhere(tablePath(QStringLiteral("FL_LEER"))));
}

TEST_F(ViewerTest, DestroyedWhileShownItClosesItsThreeTablesAndClearsTheFlag)
{
    for (const char *table : {"FL_PLAN", "LI_PLAN", "ME_PLAN"})
        writeTable(QString::fromLatin1(table), {{"1010", "Wohngebiet", 25, "7A"}});
    // QPointer turns null when the widget is deleted, so the check after deleteClosedWindows can
    // prove the window is gone.
    QPointer<WDTAFLBIL> viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    viewer->SHOW();
    EXPECT_EQ(viewer->windowTitle(), "Bilanz");
    EXPECT_EQ(viewer->DATEINAME(), tablePath(QStringLiteral("FL_PLAN")));
    EXPECT_TRUE(viewer->EXCEL().isNull());
    EXPECT_TRUE(viewer->findChild<QPushButton *>(QStringLiteral("PBEXCEL"))->isHidden()); // no spreadsheet program
    EXPECT_TRUE(balanceOpen());

    viewer->DESTROY();
    deleteClosedWindows();

    EXPECT_TRUE(viewer.isNull());
    EXPECT_FALSE(balanceOpen());
    // All three tables must open exclusively again, showing the viewer released each handle, not
    // just the areas table.
    for (const char *table : {"FL_PLAN", "LI_PLAN", "ME_PLAN"})
        EXPECT_TRUE(closedEverywhere(tablePath(QString::fromLatin1(table)))) << table;
    EXPECT_EQ(logLines(), QStringList({"Flächenbilanz zeigen", "Flächenbilanz schliessen"}));
}

TEST_F(ViewerTest, AutoZoomStartsFromTheStoredValueAndAClickStoresIt)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Wohngebiet", 25}});
    struct Case
    {
        const char *stored; // nullptr: no value
        bool ticked;
    };
    // Only the stored "0" starts unticked; "1", an empty string, no value at all and "x" all start
    // ticked.
    for (const Case c : {Case{"0", false}, Case{"1", true}, Case{"", true}, Case{nullptr, true}, Case{"x", true}}) {
        // Each stored value is tried both for a viewer on top and one that is not.
        for (const bool onTop : {true, false}) {
            SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + (onTop ? " on top" : " not on top"));
            // Removes the value first, because the clicks of the previous round leave "0" or "1"
            // behind.
            kv::Registry::instance().deleteValue(kv::RegRoot::CurrentUser, kProjektKey, QStringLiteral("QuickZoom"));
            if (c.stored)
                Class_HKCU().WriteString(kProjektKey, QStringLiteral("QuickZoom"), QString::fromLatin1(c.stored));
            WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), onTop);
            ASSERT_TRUE(viewer);
            auto *box = viewer->findChild<QCheckBox *>(QStringLiteral("CHKZOOM"));
            EXPECT_EQ(box->text(), "Auto&Zoom");
            EXPECT_EQ(box->toolTip(), "in AutoCAD zoomen");
            EXPECT_EQ(viewer->ONTOP(), onTop);
            // Not on top, the checkbox is hidden, yet QUICKZOOM still follows the stored value.
            EXPECT_EQ(box->isHidden(), !onTop);
            EXPECT_EQ(viewer->QUICKZOOM(), c.ticked);
            if (onTop) {
                // Each click toggles the box and writes its new state; for stored "x" the box
                // starts ticked, the first click stores "0" and the second stores "1".
                box->click();
                EXPECT_EQ(Class_HKCU().GetString(kProjektKey, QStringLiteral("QuickZoom")), c.ticked ? "0" : "1");
                box->click();
                EXPECT_EQ(Class_HKCU().GetString(kProjektKey, QStringLiteral("QuickZoom")), c.ticked ? "1" : "0");
            }
            viewer->DESTROY();
            deleteClosedWindows();
        }
    }
}

TEST_F(ViewerTest, AViewerOnTopIsAWindowOfItsOwnAndOneOfTheShellAChildWindow)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Wohngebiet", 25}});
    MYSHELLWINDOW shell(application.get());
    shell.show();

    QPointer<WDTAFLBIL> onTop = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    // An empty onTop with the shell as owner puts the viewer in the shell's MDI area instead of a
    // top-level window.
    QPointer<WDTAFLBIL> inShell = openViewer(tablePath(QStringLiteral("FL_PLAN")), {}, &shell);
    ASSERT_TRUE(onTop && inShell);
    onTop->SHOW();
    inShell->SHOW();

    EXPECT_TRUE(onTop->isWindow());
    EXPECT_TRUE(onTop->isVisible());
    EXPECT_TRUE(onTop->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(inShell->isWindow());
    // Only the shell-owned viewer becomes an MDI subwindow; the one on top stays outside it.
    ASSERT_EQ(shell.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(shell.mdiArea()->subWindowList().first()->widget(), inShell.data());
    EXPECT_TRUE(inShell->isVisible());

    // The project window's requests hide it and show it again, top-most anew,
    // calling its members by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(onTop, "HIDE"));
    EXPECT_FALSE(onTop->isVisible());
    ASSERT_TRUE(QMetaObject::invokeMethod(onTop, "SHOW"));
    EXPECT_TRUE(onTop->isVisible());
    EXPECT_TRUE(onTop->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    inShell->HIDE();
    // Hiding the inner viewer hides the subwindow frame that holds it, not just the widget.
    EXPECT_FALSE(shell.mdiArea()->subWindowList().first()->isVisible());

    // Two viewers: the first to end leaves the flag to the other, and the
    // schema editor still refuses to open.
    EXPECT_TRUE(balanceOpen());
    // Closing one of two viewers must not clear the flag while the other is still open.
    frame::closeWindow(inShell);
    deleteClosedWindows();
    EXPECT_TRUE(inShell.isNull());
    EXPECT_TRUE(balanceOpen());
    // Queues the answer to the refusal box that EXTRASFLBIL is expected to show while a balance is
    // open.
    ui.answerMessage(kv::MessageAnswer::Ok);
    shell.EXTRASFLBIL();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().text.startsWith(
        QStringLiteral("Ich kann die Flächenbilanzverwaltung nicht laden")));
    onTop->close(); // the user closes it
    deleteClosedWindows();
    EXPECT_TRUE(onTop.isNull());
    EXPECT_FALSE(balanceOpen());
}

// While the viewer stays on top of the CAD system, a box of the shell (here
// the schema editor's refusal) stays on top too and so comes above the
// viewer, never under it where the user cannot see what waits for an answer.
TEST_F(ViewerTest, ABoxOfTheShellComesAboveAViewerOnTop)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Wohngebiet", 25}});
    MYSHELLWINDOW shell(application.get());
    shell.show();
    QPointer<WDTAFLBIL> viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    viewer->SHOW();
    ASSERT_TRUE(viewer->isVisible());

    // Swaps in the real message box service for this scope, so the refusal appears as a real
    // QMessageBox whose window flags can be read.
    kv::QtMessageBoxService boxes;
    const kv::UiScope realBoxes({.messages = &boxes});
    QString text;
    bool onTop = false;
    // Registered before the call that shows the box; it records the text and the stay-on-top flag
    // and then clicks the first button so the modal loop returns.
    testsupport::whenModalShows<QMessageBox>([&](QMessageBox &box) {
        text = box.text();
        onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box.buttons().first()->click();
    });
    shell.EXTRASFLBIL();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ich kann die Flächenbilanzverwaltung nicht laden"))) << qPrintable(text);
    EXPECT_TRUE(onTop);
    viewer->close();
    deleteClosedWindows();
}

TEST_F(ViewerTest, TheLinesTableIsFoundWhenAFolderNameHoldsFL)
{
    // The folder itself contains "FL_"; the lines tab must still show the LI_PLAN row, so only the
    // file name's prefix may be swapped to find the sibling.
    const QString folder = QStringLiteral("C:\\PROJ\\FL_DATEN\\");
    balancestest::makeBalanceTable(folder + QStringLiteral("FL_PLAN"), 2, {{"1010", "Wohngebiet", 25}});
    balancestest::makeBalanceTable(folder + QStringLiteral("LI_PLAN"), 2, {{"7010", "Baugrenze", 40}});
    // The quantities table is written with 0 decimals, the other two with 2.
    balancestest::makeBalanceTable(folder + QStringLiteral("ME_PLAN"), 0, {{"8010", "Baum", 3}});

    WDTAFLBIL *viewer = openViewer(folder + QStringLiteral("FL_PLAN.DBF"), true);

    ASSERT_TRUE(viewer);
    EXPECT_EQ(tabCaptions(*viewer), QStringList({"Schematische Darstellung Flächen", "Tabelle Flächen",
                                                 "Tabelle Linien", "Tabelle Mengen"}));
    EXPECT_EQ(cellText(listOf(*viewer, QStringLiteral("LINIE")), 0, 0), "7010");
}

TEST_F(ViewerTest, AnAreasTableWithoutItsIndexListsInKeyOrderAndGetsItsIndexBack)
{
    // Rows are written out of key order, and "ab12" and "AB12" differ only in case, with "ab12"
    // written first.
    writeTable(QStringLiteral("FL_PLAN"), {{"2000", "Grünfläche", 30}, {"1010", "Wohngebiet", 10},
                                           {"ab12", "klein", 5}, {"1500", "Mischgebiet", 20}, {"AB12", "groß", 6}});
    // writeTable leaves the index out, so the index file must not exist before opening.
    const QString index = QStringLiteral("C:\\PROJ\\SACHDAT\\FL_PLAN.CDX");
    ASSERT_FALSE(winpath::Environment::instance().isFile(index));

    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);

    ASSERT_TRUE(viewer);
    const QTreeView *list = listOf(*viewer, QStringLiteral("FORM"));
    QStringList codes;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        codes.append(cellText(list, row, 0));
    // "ab12" is listed before "AB12" although plain byte order would put the upper-case key first.
    EXPECT_EQ(codes, QStringList({"1010", "1500", "2000", "ab12", "AB12"}));
    // Opening the viewer creates the index file.
    EXPECT_TRUE(winpath::Environment::instance().isFile(index));
    const auto *table = qobject_cast<const xbase::Table *>(viewer->SERVER());
    EXPECT_EQ(table->orders().orderNames(), QStringList({"CODE_NR", "OBJ_ID"}));
    EXPECT_EQ(table->orders().orderName(), "CODE_NR");
    // Record 2 is "1010", the second row written, which comes first in CODE_NR order.
    EXPECT_EQ(table->recNo(), 2); // the first row in key order
    EXPECT_TRUE(handled.isEmpty());
}
