/*
 * Covers the balance viewer's schema page: the tree evaluated from the chosen schema with a sum on
 * every node, the info line that counts rows outside the schema, and the schema choice box. It
 * also covers the zoom command sent to the CAD system when an area is selected. The helpers
 * flatten the tree model into indented text lines, adding each area's object id from the user
 * role. Icons are compared by rendering both at 16 pixels. The data comes from the ViewerTest
 * fixture's example schema and rows, and the CAD commands it records.
 */
#include "viewerfixture.h"

#include "balances/services/dbflbil.h"
#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wdtaflbilschema.h"

#include "gui/mytabcontrol.h"
#include "frame/resources/resourceclasses.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeView>

#include "qtprinters.h"

namespace {

// The schema page of a viewer.
WDTAFLBILSCHEMA *schemaPage(const WDTAFLBIL &viewer)
{
    return viewer.findChild<WDTAFLBILSCHEMA *>();
}

// The tree as lines: two blanks per level, the text, and an area's object id.
void dump(const QModelIndex &item, int level, QStringList &lines)
{
    // Two blanks per level, and the object id in brackets only where the user role holds one,
    // which the expected trees show on areas alone. Children are dumped right after their parent,
    // depth first.
    QString line = QString(2 * level, u' ') + item.data().toString();
    const QString id = item.data(Qt::UserRole).toString();
    if (!id.isEmpty())
        line += QStringLiteral(" [") + id + u']';
    lines.append(line);
    for (int child = 0; child < item.model()->rowCount(item); ++child)
        dump(item.model()->index(child, 0, item), level + 1, lines);
}

QStringList treeLines(const QTreeView &tree)
{
    QStringList lines;
    for (int top = 0; top < tree.model()->rowCount(); ++top)
        dump(tree.model()->index(top, 0), 0, lines);
    return lines;
}

QTreeView *treeOf(const WDTAFLBILSCHEMA *page)
{
    return page->findChild<QTreeView *>(QStringLiteral("TRVSCHEMA"));
}

QIcon iconOf(const QModelIndex &item)
{
    return item.data(Qt::DecorationRole).value<QIcon>();
}

bool isBold(const QModelIndex &item)
{
    return item.data(Qt::FontRole).value<QFont>().bold();
}

bool samePicture(const QIcon &a, const QIcon &b)
{
    // Icons are compared by the images they render at 16 pixels.
    return a.pixmap(16).toImage() == b.pixmap(16).toImage();
}

// Each node shows the sum of its children: Wohngebiet 800 + 1200 = 2000 for WOHNBAU, plus
// Mischgebiet 500 = 2500 for BAUFLÄCHEN, plus VERKEHR 300 = 2800 in all.
const QStringList kExampleTree{
    "GESAMTFLÄCHE    (2800.00 m²)",
    "  VERKEHR    (300.00 m²)",
    "    Straße    (300.00 m²) [6A]",
    "  BAUFLÄCHEN    (2500.00 m²)",
    "    WOHNBAU    (2000.00 m²)",
    "      Wohngebiet    (800.00 m²) [1B]",
    "      Wohngebiet    (1200.00 m²) [1A]",
    "    Mischgebiet    (500.00 m²) [2A]",
};

} // namespace

TEST_F(ViewerTest, TheSchemaPageShowsTheEvaluatedTreeWithItsSumNodeBold)
{
    addExampleSchema();
    writeTable(QStringLiteral("FL_PLAN"), exampleRows());

    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);

    ASSERT_TRUE(viewer);
    const WDTAFLBILSCHEMA *page = schemaPage(*viewer);
    ASSERT_TRUE(page);
    const QTreeView *tree = treeOf(page);
    EXPECT_EQ(treeLines(*tree), kExampleTree);
    // The tree holds four areas, so one of the five rows lies outside the schema.
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("FT_FEHLER"))->text(),
              "5 Flächen vorhanden, 1 Flächen nicht im Schema enthalten!");
    // Only the top sum node is bold and expanded. The group below it is neither, yet shares the
    // group icon, while an area shows the area icon.
    const QModelIndex sumNode = tree->model()->index(0, 0);
    EXPECT_TRUE(isBold(sumNode));
    EXPECT_TRUE(samePicture(iconOf(sumNode), ICOFLBILGRUPPE().icon()));
    EXPECT_TRUE(tree->isExpanded(sumNode));
    const QModelIndex group = tree->model()->index(0, 0, sumNode);
    EXPECT_FALSE(isBold(group));
    EXPECT_FALSE(tree->isExpanded(group));
    EXPECT_TRUE(samePicture(iconOf(group), ICOFLBILGRUPPE().icon()));
    EXPECT_TRUE(samePicture(iconOf(tree->model()->index(0, 0, group)), ICOFLBILFLAECHE().icon()));
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The print array holds one entry per line of the tree.
    EXPECT_EQ(page->GETPRINTARRAY().size(), kExampleTree.size());
    EXPECT_EQ(qobject_cast<const xbase::Table *>(viewer->SERVER())->recNo(), 3); // the first row in key order
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(ViewerTest, ChoosingAnotherSchemaRebuildsTreeAndInfoLine)
{
    addExampleSchema();
    balancestest::writeSchema(70, QStringLiteral("Alles andere"),
                              {{"Sonstiges", 0, {}, "ROOT"}, {"Sondergebiet", 1, "90110", "SONSTIGES"}});
    writeTable(QStringLiteral("FL_PLAN"), exampleRows());
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    WDTAFLBILSCHEMA *page = schemaPage(*viewer);
    auto *combo = page->findChild<QComboBox *>(QStringLiteral("CMBSCHEMA"));
    const QTreeView *tree = treeOf(page);
    const auto *info = page->findChild<QLabel *>(QStringLiteral("FT_FEHLER"));
    // The schemas are listed by name, each item holding its schema number as data.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Alles andere");
    EXPECT_EQ(combo->itemData(0), 70);
    EXPECT_EQ(combo->itemText(1), "Flächennutzung");
    EXPECT_EQ(combo->itemData(1), 7);
    EXPECT_EQ(combo->currentIndex(), 0); // the first schema by name is current
    EXPECT_EQ(treeLines(*tree), QStringList({"SONSTIGES    (50.00 m²)", "  Sondergebiet    (50.00 m²) [9A]"}));
    // Only one row has key 90110, so the other four are counted as outside this schema.
    EXPECT_EQ(info->text(), "5 Flächen vorhanden, 4 Flächen nicht im Schema enthalten!");

    QTest::keyClick(combo, Qt::Key_Down); // as the user chooses it

    EXPECT_EQ(combo->currentText(), "Flächennutzung");
    EXPECT_EQ(treeLines(*tree), kExampleTree);
    EXPECT_EQ(info->text(), "5 Flächen vorhanden, 1 Flächen nicht im Schema enthalten!");

    // A schema deleted meanwhile evaluates as schema 0: every row undefined.
    {
        dbFlBil schemas;
        // The schema is found by its name in capitals. The combo box still offers it, so choosing
        // it again evaluates a schema that no longer exists.
        schemas.orders().seek(QStringLiteral("ALLES ANDERE"));
        schemas.Delete();
        schemas.Close();
    }
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(tree->model()->rowCount(), 0);
    EXPECT_EQ(info->text(), "5 Flächen vorhanden, 5 Flächen nicht im Schema enthalten!");
    // With no tree, the print array is empty as well.
    EXPECT_TRUE(page->GETPRINTARRAY().isEmpty());
}

TEST_F(ViewerTest, TheComboBoxOffersTheFirst800Schemas)
{
    {
        dbFlBil schemas;
        // The numbers are zero-padded to three digits, so name order matches number order. With
        // 801 schemas, the 800-item limit leaves out only "Schema 801".
        for (int number = 1; number <= 801; ++number) {
            schemas.Append();
            schemas.FieldPut(u"BIL_NR", number);
            schemas.FieldPut(u"NAME", QStringLiteral("Schema %1").arg(number, 3, 10, QLatin1Char('0')));
            schemas.SaveRecord();
        }
        schemas.Close();
    }
    writeTable(QStringLiteral("FL_PLAN"), exampleRows());

    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);

    ASSERT_TRUE(viewer);
    const auto *combo = schemaPage(*viewer)->findChild<QComboBox *>(QStringLiteral("CMBSCHEMA"));
    EXPECT_EQ(combo->count(), 800);
    EXPECT_EQ(combo->itemText(799), "Schema 800");
}

TEST_F(ViewerTest, SelectingAnAreaZoomsOnlyOnTopWithAutoZoomTickedAndAGroupNever)
{
    addExampleSchema();
    writeTable(QStringLiteral("FL_PLAN"), exampleRows());
    // Zooming needs the viewer on top, auto zoom ticked and an area selected; the other seven
    // combinations for each item send nothing.
    for (const bool onTop : {true, false}) {
        WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), onTop);
        ASSERT_TRUE(viewer);
        QTreeView *tree = treeOf(schemaPage(*viewer));
        const QAbstractItemModel *model = tree->model();
        const QModelIndex sumNode = model->index(0, 0);
        // BAUFLÄCHEN is the sum node's second child, and the area is the first child of its first
        // child, WOHNBAU.
        const QModelIndex group = model->index(1, 0, sumNode);
        const QModelIndex area = model->index(0, 0, model->index(0, 0, group)); // Wohngebiet 1B
        for (const bool autoZoom : {true, false}) {
            viewer->CHKZOOM(autoZoom);
            for (const QModelIndex &item : {sumNode, group, area}) {
                SCOPED_TRACE(item.data().toString().toStdString() + (onTop ? " on top" : "") + (autoZoom ? " auto" : ""));
                // Clearing the current index first makes each selection a real change, even when
                // the same item was current before.
                tree->setCurrentIndex({});
                clearCad();
                tree->setCurrentIndex(item);
                const bool zooms = onTop && autoZoom && item == area;
                // A zoom sends one show-object command with the area's id and makes two window
                // operations.
                EXPECT_EQ(cadCommands(), zooms ? QStringList{"(C:OBJZEIG \"1B\") "} : QStringList());
                EXPECT_EQ(cadWindowOperations().size(), zooms ? 2 : 0);
            }
        }
    }
}

TEST_F(ViewerTest, AnObjectIdIsQuotedForTheCadSystemAndOneWithALineBreakSendsNothing)
{
    balancestest::writeSchema(3, QStringLiteral("Kurz"),
                              {{"Summe", 0, {}, "ROOT"},
                               {"Wohngebiet", 1, "10110", "SUMME"},
                               {"Mischgebiet", 1, "10120", "SUMME"}});
    // One id holds a quote and a backslash, and the other holds a carriage return.
    writeTable(QStringLiteral("FL_PLAN"),
               {{"10110", "Wohngebiet", 100, "7\"X\\"}, {"10120", "Mischgebiet", 50, "8\rY"}});
    WDTAFLBIL *viewer = openViewer(tablePath(QStringLiteral("FL_PLAN")), true);
    ASSERT_TRUE(viewer);
    viewer->CHKZOOM(true);
    QTreeView *tree = treeOf(schemaPage(*viewer));
    const QModelIndex sumNode = tree->model()->index(0, 0);
    ASSERT_EQ(tree->model()->rowCount(sumNode), 2);

    tree->setCurrentIndex(tree->model()->index(1, 0, sumNode)); // Wohngebiet
    // The quote and the backslash are each preceded by a backslash, so the quoted id stays one
    // string for the CAD system.
    EXPECT_EQ(cadCommands(), QStringList{"(C:OBJZEIG \"7\\\"X\\\\\") "});
    EXPECT_EQ(cadWindowOperations().size(), 2);

    clearCad();
    tree->setCurrentIndex(tree->model()->index(0, 0, sumNode)); // Mischgebiet
    // An id with a line break sends no command and touches no window. The case is only written to
    // the log with ZOOM1.
    EXPECT_TRUE(cadCommands().isEmpty());
    EXPECT_TRUE(cadWindowOperations().isEmpty());
    EXPECT_TRUE(logLines().last().contains(QLatin1StringView("ZOOM1"))) << logLines().last().toStdString();
}
