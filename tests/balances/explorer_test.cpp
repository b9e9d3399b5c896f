/*
 * Checks the object explorer window of the balance viewer. Each test writes balance tables through
 * the viewer fixture, opens the explorer for a drawing name, and compares its tree, pictures and
 * window state with what is expected, along with the commands it sends to the CAD side. treeLines
 * flattens the tree into one text line per item through describe, so a whole expected tree
 * compares as a single string list. The tests use fixture state: handled collects reported errors,
 * and clearCad empties the record of CAD commands and window operations.
 */
#include "viewerfixture.h"

#include "balances/viewer/wexplobjtop.h"

#include "gui/mylistview.h"
#include "frame/resources/resourceclasses.h"

#include <QTreeWidget>

#include "qtprinters.h"

namespace {

// An item as "text | key | value", with "*" after the text when it is bold.
QString describe(const QTreeWidgetItem *item)
{
    // The key role and Qt::UserRole are read separately, so one line shows the shown text, the key
    // and the object id; for example "7010 Baugrenze (2500.00m) | 7010L1 | L1", where the key
    // joins the code to the upper-cased id ("b2" gives "2000B2").
    return item->text(0) + (item->font(0).bold() ? QStringLiteral("*") : QString()) + QStringLiteral(" | ")
           + item->data(0, WEXPLOBJTOP::kKeyRole).toString() + QStringLiteral(" | ")
           + item->data(0, Qt::UserRole).toString();
}

// The categories under the root, each followed by its objects (indented).
QStringList treeLines(const QTreeWidget &tree)
{
    QStringList lines;
    // Only the first top-level item and two levels below it are walked, so deeper items would not
    // appear in the lines; callers assert the single top-level item first.
    const QTreeWidgetItem *root = tree.topLevelItem(0);
    lines.append(describe(root));
    for (int category = 0; category < root->childCount(); ++category) {
        const QTreeWidgetItem *group = root->child(category);
        lines.append(QStringLiteral("  ") + describe(group));
        for (int object = 0; object < group->childCount(); ++object)
            lines.append(QStringLiteral("    ") + describe(group->child(object)));
    }
    return lines;
}

bool samePicture(const QIcon &a, const QIcon &b)
{
    // Both icons are rendered to 16-pixel images and compared pixel by pixel, because QIcon offers
    // no comparison of its pictures.
    return a.pixmap(16).toImage() == b.pixmap(16).toImage();
}

} // namespace

TEST_F(ViewerTest, TheExplorerListsTheObjectsOfEachTableThatHoldsRecordsInRecordOrder)
{
    // Rows give code, name, amount and object id; "2000" comes before "1010" so the expected tree
    // shows record order rather than key order.
    const QList<balancestest::Row> areas{{"2000", "Grünfläche", 300, "b2"}, {"1010", "Wohngebiet", 2500, "ab"}};
    // The row keyed with blanks only is missing from the expected NUR tree: such a row gets no
    // item.
    const QList<balancestest::Row> lines{{"7010", "Baugrenze", 2500, "L1"},
                                         {"   ", "ohne Schlüssel", 10, "L2"},
                                         {"7020", "Straßenbegrenzungslinie", 12.5, "L3"}};
    const QList<balancestest::Row> points{{"8010", "Baum", 3, "P1"}};
    // Only the lines table.
    writeTable(QStringLiteral("LI_NUR"), lines);
    // All three, the quantities table without records.
    writeTable(QStringLiteral("FL_ALLE"), areas);
    writeTable(QStringLiteral("LI_ALLE"), lines.mid(0, 1));
    // ME_ALLE holds no records, so the ALLE tree has no Punkte category.
    writeTable(QStringLiteral("ME_ALLE"), {}, 0);
    // Areas, one object twice, and points.
    writeTable(QStringLiteral("FL_ZWEI"), areas.mid(1) + areas.mid(1));
    writeTable(QStringLiteral("ME_ZWEI"), points, 0);

    const struct
    {
        const char *name;
        QStringList lines;
    } cases[] = {
        {"NUR",
         {"Zonara-Objekte* | ZANTROOT | ", "  Linien* | LINIEN | ", "    7010 Baugrenze (2500.00m) | 7010L1 | L1",
          "    7020 Straßenbegrenzungslinie (12.50m) | 7020L3 | L3"}},
        {"ALLE",
         {"Zonara-Objekte* | ZANTROOT | ", "  Flächen* | FLAECHEN | ", "    2000 Grünfläche (300.00m²) | 2000B2 | b2",
          "    1010 Wohngebiet (2500.00m²) | 1010AB | ab", "  Linien* | LINIEN | ",
          "    7010 Baugrenze (2500.00m) | 7010L1 | L1"}},
        {"ZWEI",
         {"Zonara-Objekte* | ZANTROOT | ", "  Flächen* | FLAECHEN | ", "    1010 Wohngebiet (2500.00m²) | 1010AB | ab",
          "    1010 Wohngebiet (2500.00m²) | 1010AB | ab", "  Punkte* | PUNKTE | ", "    8010 Baum | 8010P1 | P1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The explorer is opened by drawing name and finds the FL_, LI_ and ME_ tables that carry
        // that name.
        WEXPLOBJTOP *explorer = openExplorer(QString::fromLatin1(c.name));
        ASSERT_TRUE(explorer);
        const QTreeWidget &tree = *explorer->TreeView();
        ASSERT_EQ(tree.topLevelItemCount(), 1);
        EXPECT_EQ(treeLines(tree), c.lines);
        const QTreeWidgetItem *root = tree.topLevelItem(0);
        EXPECT_TRUE(root->isExpanded());
        // The root opens expanded while each category starts collapsed.
        EXPECT_FALSE(root->child(0)->isExpanded());
        EXPECT_TRUE(samePicture(root->icon(0), ICOFLPULI().icon()));
    }
    // None of the three openings may report an error.
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(ViewerTest, TheExplorerHasTheTreePaneOnlyWithItsPictures)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Wohngebiet", 25, "F1"}});
    writeTable(QStringLiteral("LI_PLAN"), {{"7010", "Baugrenze", 40, "L1"}});
    writeTable(QStringLiteral("ME_PLAN"), {{"8010", "Baum", 3, "P1"}}, 0);

    WEXPLOBJTOP *explorer = openExplorer(QStringLiteral("PLAN"));

    ASSERT_TRUE(explorer);
    EXPECT_EQ(explorer->windowTitle(), "Zonara-Objekte");
    EXPECT_TRUE(explorer->isWindow());
    EXPECT_FALSE(explorer->isVisible());
    EXPECT_EQ(explorer->size(), QSize(300, 500));
    EXPECT_TRUE(explorer->ListView()->isHidden());
    EXPECT_EQ(explorer->TreeView()->editTriggers(), QAbstractItemView::NoEditTriggers);
    const QTreeWidgetItem *root = explorer->TreeView()->topLevelItem(0);
    // The categories appear in the order areas, lines, points, and each object shows the same
    // picture as its category.
    const QIcon pictures[] = {ICOFLAECHE().icon(), ICOLINIE().icon(), ICOPUNKT().icon()};
    for (int category = 0; category < 3; ++category) {
        EXPECT_TRUE(samePicture(root->child(category)->icon(0), pictures[category])) << category;
        EXPECT_TRUE(samePicture(root->child(category)->child(0)->icon(0), pictures[category])) << category;
    }
}

TEST_F(ViewerTest, SelectingAnObjectShowsItInTheCadSystemAndTheRootOrACategoryNothing)
{
    writeTable(QStringLiteral("FL_PLAN"), {{"1010", "Wohngebiet", 25, "4711"}, {"1020", "Dorfgebiet", 5, "47\r1"}});
    WEXPLOBJTOP *explorer = openExplorer(QStringLiteral("PLAN"));
    ASSERT_TRUE(explorer);
    explorer->SHOW();
    QTreeWidget *tree = explorer->TreeView();
    QTreeWidgetItem *root = tree->topLevelItem(0);
    // Drops what was recorded while opening and showing, so only the effects of the selections
    // below are counted.
    clearCad();

    tree->setCurrentItem(root);
    // Selecting the root or a category sends nothing to CAD, yet the category still becomes the
    // explorer's selected item.
    tree->setCurrentItem(root->child(0));
    EXPECT_TRUE(cadCommands().isEmpty());
    EXPECT_TRUE(cadWindowOperations().isEmpty());
    EXPECT_EQ(explorer->selectedItem(), root->child(0));

    tree->setCurrentItem(root->child(0)->child(0));
    // Selecting an object sends its id in quotes, then maximises the CAD window and brings it to
    // the foreground, both logged under its caption.
    EXPECT_EQ(cadCommands(), QStringList{"(C:OBJZEIG \"4711\") "});
    const QString caption = cad->caption();
    EXPECT_EQ(cadWindowOperations(), QStringList({"maximiert: " + caption, "im Vordergrund: " + caption}));

    clearCad();
    tree->setCurrentItem(root->child(0)->child(1)); // an id with a line break: refused
    EXPECT_TRUE(cadCommands().isEmpty());
    EXPECT_TRUE(cadWindowOperations().isEmpty());
}

TEST_F(ViewerTest, TheExplorerComesBackTopMostWhereItWasHidden)
{
    writeTable(QStringLiteral("LI_PLAN"), {{"7010", "Baugrenze", 40, "L1"}});
    QPointer<WEXPLOBJTOP> explorer = openExplorer(QStringLiteral("PLAN"));
    ASSERT_TRUE(explorer);

    explorer->SHOW();
    // The first SHOW places the window at (10, 10).
    EXPECT_EQ(explorer->pos(), QPoint(10, 10));
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_TRUE(explorer->VISIBLE());
    EXPECT_TRUE(explorer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(explorer->TreeView()->width(), explorer->width());

    explorer->move(220, 140); // the user moves it
    // HIDE only hides the window: VISIBLE stays true, and the position at hiding is kept.
    explorer->HIDE();
    EXPECT_FALSE(explorer->isVisible());
    EXPECT_TRUE(explorer->VISIBLE());
    // A move made while hidden is discarded; the next SHOW restores the position kept at HIDE.
    explorer->move(500, 400);
    explorer->SHOW();
    EXPECT_EQ(explorer->pos(), QPoint(220, 140));
    EXPECT_TRUE(explorer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // AUSBLENDEN differs from HIDE in that it also clears VISIBLE.
    explorer->AUSBLENDEN();
    EXPECT_FALSE(explorer->isVisible());
    EXPECT_FALSE(explorer->VISIBLE());

    // The project window ends it by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(explorer, "SHOW"));
    // Invoking by name requires SHOW and ENDWINDOW to be invokable through the meta-object;
    // ENDWINDOW clears the title and the selection.
    ASSERT_TRUE(QMetaObject::invokeMethod(explorer, "ENDWINDOW"));
    EXPECT_FALSE(explorer->isVisible());
    EXPECT_EQ(explorer->windowTitle(), "");
    EXPECT_EQ(explorer->selectedItem(), nullptr);
    deleteClosedWindows();
    // The QPointer turns null once the closed window has been deleted, proving that ENDWINDOW ends
    // the window itself.
    EXPECT_TRUE(explorer.isNull());
}
