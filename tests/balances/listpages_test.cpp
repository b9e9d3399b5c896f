/*
 * Checks the list pages of the balance viewer. The FORM, LINIE and MENGE tabs each hold a page of
 * the WDTAFLBILTABLE family with a list LVBILANZ and its buttons, which the helpers find by object
 * name; clickRow clicks through the list's viewport just as the user would. The tests cover
 * captions, cells in key order, column widths and alignment, and how Auto-Zoom and the Zeigen
 * button decide what reaches CAD. They also cover auto-sizing and that the areas list shares its
 * rows with the schema page until that page reads a changed table again.
 */
#include "viewerfixture.h"

#include "balances/viewer/balancelistmodel.h"
#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtaflbiltable.h"
#include "balances/viewer/wdtalinebiltable.h"
#include "balances/viewer/wdtamengbiltable.h"

#include "gui/addexstyle.h"
#include "gui/mytabcontrol.h"
#include "xbase/table.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "qtprinters.h"

namespace {

// The page of a viewer by its tab name.
WDTAFLBILTABLE *page(const WDTAFLBIL &viewer, const QString &tab)
{
    // ANAMESYM gives the tab names in the same order as ATABS gives the pages; an unknown name
    // makes indexOf return -1, and value then yields null.
    const auto *tabs = viewer.findChild<MYTABCONTROL *>(QStringLiteral("TABFLBIL"));
    return qobject_cast<WDTAFLBILTABLE *>(tabs->ATABS().value(tabs->ANAMESYM().indexOf(tab)));
}

QTreeView *listOf(const WDTAFLBILTABLE &page)
{
    return page.findChild<QTreeView *>(QStringLiteral("LVBILANZ"));
}

QPushButton *button(const WDTAFLBILTABLE &page, const char *name)
{
    return page.findChild<QPushButton *>(QString::fromLatin1(name));
}

QStringList captions(const QTreeView &list)
{
    QStringList texts;
    for (int column = 0; column < list.model()->columnCount(); ++column)
        texts.append(list.model()->headerData(column, Qt::Horizontal).toString());
    return texts;
}

// The texts of a line of the list, as the view shows them.
QStringList cells(const QTreeView &list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.model()->columnCount(); ++column)
        texts.append(list.model()->index(row, column).data().toString());
    return texts;
}

Qt::Alignment alignment(const QModelIndex &cell)
{
    return Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt());
}

// Shows the page in its viewer and clicks a row of its list as the user does
// (-1: below the last row).
void clickRow(WDTAFLBIL &viewer, WDTAFLBILTABLE &listPage, int row)
{
    viewer.SHOW();
    viewer.findChild<MYTABCONTROL *>(QStringLiteral("TABFLBIL"))->setCurrentWidget(&listPage);
    QTreeView &list = *listOf(listPage);
    // For a real row the click lands in the centre of its first cell; for -1 it lands 10 pixels in
    // and 5 above the bottom of the viewport, below the rows of these short lists.
    const QPoint at = row >= 0 ? list.visualRect(list.model()->index(row, 0)).center()
                               : QPoint(10, list.viewport()->height() - 5);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
}

} // namespace

TEST_F(ViewerTest, EachListPageHasTheColumnsOfItsKindAndItsRowsInKeyOrder)
{
    // The fields are code, name, amount, object id, running number, three values, building type
    // and dwellings; 2000 is written first so the list must reorder the rows by key.
    writeTable(QStringLiteral("FL_PLAN"), {{"2000", "Grünfläche", 20000, "2A", 2, 1, 2, 3, "", 0},
                                           {"1010", "Wohngebiet", 2500.5, "1A", 1, 0, 0, 0, "Reihenhaus  ", 12.5}});
    writeTable(QStringLiteral("LI_PLAN"), {{"7010", "Baugrenze", 2500, "9Z"}});
    writeTable(QStringLiteral("ME_PLAN"), {{"8010", "Baum", 3, "5C", 1, 0, 0, 0, "Laubbaum", 0}}, 0);

    // The second argument is the on-top flag that the click test varies.
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);

    ASSERT_TRUE(viewer);
    const QStringList tail{"Objekt-ID", "Lfd. Nummer", "Wert 1", "Wert 2", "Wert 3", "Gebäudetyp", "Wohneinheiten", ""};
    struct Case
    {
        const char *tab;
        const char *type;
        QStringList captions;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        {"FORM", "WDTAFLBILTABLE", QStringList{"Schlüssel", "Bezeichnung", "Fläche (m²)", "Fläche (ha)"} + tail,
         {{"1010", "Wohngebiet", "2500.50", "0.25005", "1A", "1", "0", "0", "0", "Reihenhaus", "12.50", ""},
          {"2000", "Grünfläche", "20000.00", "2", "2A", "2", "1", "2", "3", "", "0.00", ""}}},
        {"LINIE", "WDTALINEBILTABLE", QStringList{"Schlüssel", "Bezeichnung", "Länge (m)", "Länge (km)"} + tail,
         {{"7010", "Baugrenze", "2500.00", "2.5", "9Z", "0", "0", "0", "0", "", "0.00", ""}}},
        {"MENGE", "WDTAMENGBILTABLE", QStringList{"Schlüssel", "Bezeichnung", "Anzahl"} + tail,
         {{"8010", "Baum", "3", "5C", "1", "0", "0", "0", "Laubbaum", "0.00", ""}}},
    };
    // Designed widths in average characters for every column but the trailing one with the empty
    // caption, taken in the column order of the areas and lines pages.
    const int widths[] = {5, 30, 10, 10, 10, 5, 5, 5, 5, 25, 5};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab);
        const WDTAFLBILTABLE *listPage = page(*viewer, QString::fromLatin1(c.tab));
        ASSERT_TRUE(listPage);
        EXPECT_STREQ(listPage->metaObject()->className(), c.type);
        QTreeView *list = listOf(*listPage);
        EXPECT_EQ(captions(*list), c.captions);
        QList<QStringList> rows;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            rows.append(cells(*list, row));
        EXPECT_EQ(rows, c.rows);
        // At least the designed widths in average characters (the quantities
        // page has none for AREA_HA), and wide enough for the captions.
        const int character = list->fontMetrics().averageCharWidth();
        // The trailing column is skipped; on the 11-column quantities page, design entry 3, the
        // second amount, is passed over, so the columns use entries 0, 1, 2, 4 and onward.
        for (int column = 0, designed = 0; column < list->model()->columnCount() - 1; ++column, ++designed) {
            if (designed == 3 && c.captions.size() == 11)
                ++designed;
            EXPECT_GE(list->columnWidth(column), widths[designed] * character) << column;
            EXPECT_GE(list->columnWidth(column), list->fontMetrics().horizontalAdvance(c.captions[column])) << column;
        }
        // The amount caption and cells align right and the name aligns left, the same on all three
        // pages.
        const bool right = Qt::Alignment(list->model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt())
                           & Qt::AlignRight;
        EXPECT_TRUE(right);
        EXPECT_TRUE(alignment(list->model()->index(0, 1)) & Qt::AlignLeft);
        EXPECT_TRUE(alignment(list->model()->index(0, 2)) & Qt::AlignRight);
        EXPECT_EQ(frame::ListViewStyle::extendedStyle(list), 49u);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_FALSE(list->header()->sectionsClickable());
        // Each page starts with the Excel button hidden and Zeigen disabled until an object is
        // selected.
        EXPECT_TRUE(button(*listPage, "PBEXCEL")->isHidden());
        EXPECT_FALSE(button(*listPage, "PBZEIGEN")->isEnabled());
        EXPECT_EQ(button(*listPage, "PBDRUCKEN")->text(), "&Drucken...");
        EXPECT_EQ(button(*listPage, "PBKOPIEREN")->text(), "&Kopieren...");
    }
}

TEST_F(ViewerTest, AClickOnARowZoomsOnTopWithAutoZoomElseOffersZeigen)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Wohngebiet", 25, " 4711"}, {"2000", "Grünfläche", 30, "4712"}});
    struct Case
    {
        bool onTop;
        bool autoZoom;
        QStringList sent;
        bool zeigen;
    };
    // Only an on-top viewer with Auto-Zoom sends the command on a click, and it keeps the id's
    // leading blank; otherwise Zeigen is enabled whenever Auto-Zoom is off.
    const Case cases[] = {
        {true, true, {"(C:OBJZEIG \" 4711\") "}, false},
        {true, false, {}, true},
        {false, true, {}, false}, // the drawings page's viewer with "QuickZoom" stored as "1"
        {false, false, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.onTop ? "on top" : "not on top") + (c.autoZoom ? ", Auto&Zoom" : ""));
        WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), c.onTop);
        ASSERT_TRUE(viewer);
        viewer->CHKZOOM(c.autoZoom);
        WDTAFLBILTABLE *areas = page(*viewer, QStringLiteral("FORM"));
        clearCad();

        clickRow(*viewer, *areas, 0);

        EXPECT_EQ(areas->selectedObjectId(), " 4711");
        EXPECT_EQ(cadCommands(), c.sent);
        // Each command sent comes with two window operations, maximising and raising the CAD
        // window.
        EXPECT_EQ(cadWindowOperations().size(), c.sent.size() * 2);
        EXPECT_EQ(button(*areas, "PBZEIGEN")->isEnabled(), c.zeigen);
        if (c.zeigen) {
            clearCad();
            button(*areas, "PBZEIGEN")->click();
            EXPECT_EQ(cadCommands(), QStringList{"(C:OBJZEIG \"4711\") "}); // blanks taken off both ends
            EXPECT_EQ(cadWindowOperations().size(), 2);
        }
        // The viewer is destroyed and deleted, so the next case opens a fresh one.
        viewer->DESTROY();
        deleteClosedWindows();
    }
}

TEST_F(ViewerTest, AClickBelowTheRowsKeepsTheSelectionAndTheBoxCountsAtTheNextClick)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Wohngebiet", 25, "4711"}, {"2000", "Grünfläche", 30, ""}});
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    viewer->CHKZOOM(false);
    WDTAFLBILTABLE *areas = page(*viewer, QStringLiteral("FORM"));
    QTreeView *list = listOf(*areas);
    QPushButton *zeigen = button(*areas, "PBZEIGEN");

    clickRow(*viewer, *areas, 0);
    ASSERT_TRUE(zeigen->isEnabled());
    // A click below the rows leaves the current row, the selection, the selected id and Zeigen as
    // they were.
    clickRow(*viewer, *areas, -1);
    EXPECT_EQ(areas->selectedObjectId(), "4711");
    EXPECT_TRUE(zeigen->isEnabled());
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(0, {}));

    // Ticking the box changes nothing at once; the next click does, on a row or not.
    viewer->findChild<QAbstractButton *>(QStringLiteral("CHKZOOM"))->click();
    EXPECT_TRUE(zeigen->isEnabled());
    clearCad();
    clickRow(*viewer, *areas, -1);
    // With Auto-Zoom now on, the click below the rows disables Zeigen, and since no row was hit,
    // nothing is sent.
    EXPECT_FALSE(zeigen->isEnabled());
    EXPECT_TRUE(cadCommands().isEmpty());

    // A row without an object id selects none.
    viewer->CHKZOOM(false);
    // The second row's object id is empty, so it leaves no selected id and Zeigen disabled.
    clickRow(*viewer, *areas, 1);
    EXPECT_EQ(areas->selectedObjectId(), "");
    EXPECT_FALSE(zeigen->isEnabled());
}

TEST_F(ViewerTest, AutoSizeFitsEveryColumnToItsCaptionAndCells)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Allgemeines Wohngebiet mit langer Bezeichnung", 25, "4711"}});
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    WDTAFLBILTABLE *areas = page(*viewer, QStringLiteral("FORM"));
    QTreeView *list = listOf(*areas);
    // The viewer is shown first so that the list has its font and metrics when the columns are
    // sized.
    viewer->SHOW();

    // Each column must afterwards be at least as wide as its caption and its cell texts, here the
    // long name in column 1.
    areas->AUTOSIZE();

    const QFontMetrics metrics = list->fontMetrics();
    EXPECT_GE(list->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("Schlüssel")));
    EXPECT_GE(list->columnWidth(1), metrics.horizontalAdvance(list->model()->index(0, 1).data().toString()));
}

// The areas page lists the rows the schema page read for its evaluation: the
// viewer holds a table's rows once, not once per page and item. An evaluation
// that reads them again as they were keeps them shared; the list, filled once,
// keeps its rows when the table changes.
TEST_F(ViewerTest, TheAreasPageAndTheSchemaPageHoldTheRowsOnce)
{
    addExampleSchema();
    writeTable(QStringLiteral("FL_PLAN"), exampleRows());
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    const auto *listed =
        qobject_cast<const balances::BalanceListModel *>(listOf(*page(*viewer, QStringLiteral("FORM")))->model());
    WDTAFLBILSCHEMA *schema = viewer->findChild<WDTAFLBILSCHEMA *>();
    ASSERT_TRUE(listed);
    ASSERT_TRUE(schema);
    ASSERT_EQ(listed->rows().rows.size(), 5);
    // Equal constData pointers show that both pages share one implicitly shared row list rather
    // than holding copies.
    EXPECT_EQ(listed->rows().rows.constData(), schema->balanceRows().rows.constData());

    schema->BUILDTREEVIEWITEMS();
    // Reading the unchanged table again keeps the same shared data.
    EXPECT_EQ(listed->rows().rows.constData(), schema->balanceRows().rows.constData());

    {
        // Another handle adds a row, as the drawing side does meanwhile.
        xbase::Table table;
        table.open(tablePath(QStringLiteral("FL_PLAN")),
                   xbase::OpenOptions().setShared(true).setIndexDriver(xbase::IndexFormat::Cdx));
        table.append();
        table.setValue(u"CODE_NR", QStringLiteral("10110"));
        table.setValue(u"OBJ_ID", QStringLiteral("1C"));
        table.save();
        table.close();
    }
    schema->BUILDTREEVIEWITEMS();
    // The schema page reads the sixth row, while the list, filled only once, keeps its five.
    EXPECT_EQ(schema->balanceRows().rows.size(), 6);
    EXPECT_EQ(listed->rows().rows.size(), 5);
}
