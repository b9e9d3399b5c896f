/*
 * Tests window building blocks: dialog-unit arithmetic, dialog windows shown modal and modeless,
 * the selection dialog over a plain list or a table, a data window holding a server object, the
 * explorer's panes and handlers, the list view's four view styles, the menu's item list, and the
 * text, INI and registry forms of a font. The selection tests end the running modal loop from a
 * zero-delay timer through endChoice, acting as a user would. Several tests show their windows and
 * wait until they are exposed, so geometry and mouse positions are real.
 */
#include "gui/dialogunits.h"
#include "gui/font.h"
#include "gui/inifilespec.h"
#include "gui/menu.h"
#include "gui/mydatawindow.h"
#include "gui/mydialogwindow.h"
#include "gui/myexplorer.h"
#include "gui/mylistview.h"
#include "gui/wdlgauswahl.h"

#include "platform/text/codepage.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include "qtprinters.h"
#include "tempprefix.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMimeData>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(DialogUnitsTest, BaseUnitsFollowTheFontAsWindowsComputesThem)
{
    // dialogFont is the 8-point font the units are taken from; a default-built DialogUnits uses
    // that same font.
    QFont font = kv::DialogUnits::dialogFont();
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const kv::DialogUnits units(font);
    // The width is the mean width of the 52 letters, rounded. letters/26 is twice the mean, and
    // adding 1 before halving rounds half up, so 312 pixels give (12 + 1) / 2 = 6. The height is
    // the font's line height.
    EXPECT_EQ(units.baseUnits(), QSize((letters / 26 + 1) / 2, metrics.height()));
    EXPECT_EQ(kv::DialogUnits().baseUnits(), units.baseUnits());
    EXPECT_EQ(font.pointSize(), 8);

    // A larger font gives larger units.
    font.setPointSize(16);
    EXPECT_GT(kv::DialogUnits(font).baseUnits().width(), units.baseUnits().width());
}

TEST(DialogUnitsTest, ConversionRoundsHalfAwayLikeMulDiv)
{
    // Base units of "MS Sans Serif" 8 at 96 dpi are 6 x 13 on the original:
    // 261 x 62 units make 392 x 101 pixels there.
    QFont font = kv::DialogUnits::dialogFont();
    const kv::DialogUnits units(font);
    const QSize base = units.baseUnits();
    // x scales by base width over 4 and y by base height over 8, each rounding half up: with a
    // base width of 6, one unit gives (6 + 2) / 4 = 2 pixels and two units give 3.
    for (int du : {0, 1, 2, 3, 4, 7, 8, 100, 261}) {
        EXPECT_EQ(units.x(du), (du * base.width() + 2) / 4) << du;
        EXPECT_EQ(units.y(du), (du * base.height() + 4) / 8) << du;
    }
    // rect converts each of its four values on its own axis, the width with x and the height with
    // y.
    EXPECT_EQ(units.rect(8, 22, 246, 30), QRect(units.x(8), units.y(22), units.x(246), units.y(30)));
}

TEST(DialogUnitsTest, PlaceNamesTheControlAndSetsItsGeometry)
{
    // The name becomes the object name, and false makes the dialog modeless.
    MyDialogWindow dialog(nullptr, QStringLiteral("wdlgAnimation_FRM"), false);
    dialog.SetFormSize(261, 62);
    auto *text = new QLabel(QStringLiteral("Beschreibung f. Animation"), &dialog);
    // place sets the control's object name, so findChild can reach it by that name, and sets its
    // geometry from the unit rectangle.
    dialog.units().place(text, QStringLiteral("FTANIMATION"), 8, 4, 246, 12);

    EXPECT_EQ(dialog.objectName(), QStringLiteral("wdlgAnimation_FRM"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("FTANIMATION")), text);
    EXPECT_EQ(text->geometry(), dialog.units().rect(8, 4, 246, 12));
    // SetFormSize converts the form size through the same units.
    EXPECT_EQ(dialog.size(), dialog.units().size(261, 62));
    EXPECT_FALSE(dialog.isModal());
}

TEST(MyDialogWindowTest, ModelessShowDoesNotWaitAndEndDialogHides)
{
    MyDialogWindow dialog(nullptr, QStringLiteral("WDLGMYFTP"), false);
    // A modeless Show returns 0 at once with the dialog visible; EndDialog hides it and keeps the
    // code as its result.
    EXPECT_EQ(dialog.Show(), 0);
    EXPECT_TRUE(dialog.isVisible());
    dialog.EndDialog(3);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 3);
}

TEST(MyDialogWindowTest, ModalShowRunsUntilEndDialog)
{
    MyDialogWindow dialog(nullptr, QStringLiteral("WDLGPROJEKTLADEN"), true);
    // Show on a modal dialog runs its own event loop. The zero-delay timer fires inside that loop
    // and EndDialog ends it, so Show returns 1; without the timer, Show would not return.
    QTimer::singleShot(0, &dialog, [&] { dialog.EndDialog(1); });
    EXPECT_EQ(dialog.Show(), 1);
}

TEST(MyDialogWindowTest, CenterPlacesTheDialogOverItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 80, 800, 600);
    owner.show();
    MyDialogWindow dialog(&owner, QStringLiteral("X"), false);
    dialog.SetFormSize(100, 50);
    dialog.show();
    // Center is called after show, so the frame geometry is known; the 2-pixel allowance covers
    // halving odd differences.
    dialog.Center();
    const QPoint ownerCentre = owner.frameGeometry().center();
    const QPoint dialogCentre = dialog.frameGeometry().center();
    EXPECT_LE((ownerCentre - dialogCentre).manhattanLength(), 2);
}

// The ways the user ends a selection dialog.
enum class Way { DoubleClick, Ok, Escape };

// Ends a selection dialog as the user does: a double click on the entry shown
// at a place of the view (a click, then the second press as a double click), OK, or Escape.
void endChoice(wdlgAuswahl &dialog, QAbstractItemView *view, const QRect &entry, Way way)
{
    switch (way) {
    case Way::DoubleClick:
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        break;
    case Way::Ok:
        dialog.findChild<QPushButton *>(QStringLiteral("PBOK"))->click();
        break;
    case Way::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    }
    // If the way used left the dialog open, ending it with -1 stops the modal loop, so the test
    // fails on the expectations instead of hanging.
    if (dialog.isVisible())
        dialog.EndDialog(-1);
}

TEST(WdlgAuswahlTest, ADoubleClickOrOkConfirmsAndEscapeCancels)
{
    struct Case
    {
        Way way;
        int result;
        QString choice;
    };
    // Confirming returns the row selected at the end, row 2 "E:"; Escape gives result 0 and no
    // text.
    const Case cases[] = {
        {Way::DoubleClick, wdlgAuswahl::kConfirmed, QStringLiteral("E:")},
        {Way::Ok, wdlgAuswahl::kConfirmed, QStringLiteral("E:")},
        {Way::Escape, 0, QString()},
    };
    QWidget owner;
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.way));
        // The third argument lists the entries; the first row is current before the user acts.
        wdlgAuswahl dialog(&owner, QStringLiteral("Neues Laufwerk wählen"), {"C:", "D:", "E:"});
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neues Laufwerk wählen"));
        EXPECT_EQ(dialog.LB_AUSWAHL()->currentRow(), 0);
        // Runs once Show has entered its modal loop; the assertion checks that this dialog, and no
        // other window, is the one taking the input.
        QTimer::singleShot(0, [&] {
            ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
            QListWidget *list = dialog.LB_AUSWAHL();
            list->setCurrentRow(2);
            endChoice(dialog, list, list->visualItemRect(list->item(2)), c.way);
        });
        dialog.Show();
        EXPECT_EQ(dialog.RESULT(), c.result);
        EXPECT_EQ(dialog.AUSWAHL(), c.choice);
    }
}

TEST(WdlgAuswahlTest, TheTableFormListsTheFieldsOfEveryRecordAndReportsTheOneChosen)
{
    const testsupport::TempPrefix prefix;
    const QString path = QStringLiteral("C:\\ZONARA\\DBK\\AUSWAHL.DBF");
    // Records are stored in this order, so the rows must appear as 02110, 01110, 09130, unsorted.
    xbase::createTable(path, {{QStringLiteral("CODE_NR"), 'C', 20}, {QStringLiteral("TYPUS"), 'C', 40},
                              {QStringLiteral("FLAECHE"), 'N', 1}});
    xbase::Table table;
    table.open(path);
    for (const auto &[key, name] : {std::pair{"02110", "Baugrenze"}, {"01110", "Allgemeines Wohngebiet"},
                                    {"09130", "Einfahrt"}}) {
        table.append();
        table.setValue(u"CODE_NR", QString::fromUtf8(key));
        table.setValue(u"TYPUS", QString::fromUtf8(name));
        table.setValue(u"FLAECHE", 1.0);
        table.save();
    }
    const struct
    {
        Way way;
        qint64 recNo;
    } cases[] = {{Way::DoubleClick, 3}, {Way::Ok, 3}, {Way::Escape, 0}};
    QWidget owner;
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.way));
        // The table is put on record 2 before each dialog; the dialog reads every record, yet must
        // return the table to that record and select the row for it.
        table.goTo(2);
        wdlgAuswahl dialog(&owner, QStringLiteral("Suche Zonara Korvanel 5 Objekt"), &table,
                           {QStringLiteral("TYPUS"), QStringLiteral("CODE_NR")}, QStringLiteral("DEUTSCH"));
        EXPECT_EQ(table.recNo(), 2) << "the server is back on its record";
        QTreeWidget *rows = dialog.LV_AUSWAHL();
        ASSERT_TRUE(rows);
        EXPECT_EQ(dialog.LB_AUSWAHL(), nullptr);
        EXPECT_EQ(dialog.language(), QStringLiteral("DEUTSCH"));
        ASSERT_EQ(rows->topLevelItemCount(), 3);
        EXPECT_EQ(rows->headerItem()->text(0), QStringLiteral("TYPUS"));
        EXPECT_EQ(rows->topLevelItem(0)->text(0), QStringLiteral("Baugrenze"));
        EXPECT_EQ(rows->topLevelItem(0)->text(1), QStringLiteral("02110"));
        EXPECT_EQ(rows->currentItem(), rows->topLevelItem(1)) << "the server's record is selected";
        QTimer::singleShot(0, [&] {
            ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
            rows->setCurrentItem(rows->topLevelItem(2));
            // Row 2 is the third record, so confirming gives record number 3 and Escape gives 0;
            // RESULT is kConfirmed only when a record was chosen.
            endChoice(dialog, rows, rows->visualItemRect(rows->topLevelItem(2)), c.way);
        });
        dialog.Show();
        EXPECT_EQ(dialog.nRecno(), c.recNo);
        EXPECT_EQ(dialog.RESULT(), c.recNo ? wdlgAuswahl::kConfirmed : 0);
    }
}

TEST(MyDataWindowTest, HoldsItsServerGuarded)
{
    MyDataWindow window(nullptr, QStringLiteral("WDTAPM_FRM"));
    // serverChanged fires only when a different server is set; using the same server again emits
    // nothing.
    QSignalSpy changed(&window, &MyDataWindow::serverChanged);
    auto *server = new QObject;
    window.Use(server);
    EXPECT_EQ(window.SERVER(), server);
    window.Use(server);
    EXPECT_EQ(changed.count(), 1);
    // After the server is deleted SERVER reads null, so the window holds no dangling pointer.
    delete server;
    EXPECT_EQ(window.SERVER(), nullptr);
    // The window's font is 8 points, the same size as the dialog font.
    EXPECT_EQ(window.font().pointSize(), 8);
}

// An explorer subclass that notes which base handlers ran.
class RecordingExplorer : public MyExplorer
{
public:
    using MyExplorer::MyExplorer;
    // Handler calls in the order they arrived, checked against the actions taken in the test.
    QStringList events;

protected:
    // Each override only records its arguments, so the test sees which header clicks, tree
    // selections and expansions the explorer passes on.
    void ListViewColumnClick(int column) override { events << QStringLiteral("column %1").arg(column); }
    void TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *) override
    {
        events << QStringLiteral("selected ") + current->text(0);
    }
    void TreeViewItemExpanded(QTreeWidgetItem *item) override { events << QStringLiteral("expanded ") + item->text(0); }
};

TEST(MyExplorerTest, PanesEventsAndPaneSizes)
{
    QMdiArea area;
    area.resize(900, 600);
    auto *list = new MyListView;
    auto *explorer = new RecordingExplorer(nullptr, true, nullptr, list);
    QMdiSubWindow *frame = area.addSubWindow(explorer);
    // The MDI frame is smaller than the area, so Center has room to move it.
    frame->resize(600, 400);
    area.show();
    // Waiting for exposure makes the geometry final, which the pane sizes and the centring checks
    // depend on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    EXPECT_EQ(explorer->ListView(), list);
    ASSERT_NE(explorer->TreeView(), nullptr);
    ASSERT_NE(explorer->TreeViewLabel(), nullptr);

    auto *root = new QTreeWidgetItem(explorer->TreeView(), {QStringLiteral("Zonara Korvanel 5-Projekte")});
    new QTreeWidgetItem(root, {QStringLiteral("Hafen")});
    // Selection comes before expansion, which fixes the order of the first two recorded events.
    explorer->TreeView()->setCurrentItem(root);
    root->setExpanded(true);
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Größe")});
    list->header()->setSectionsClickable(true);
    // Emitting the header's signal stands for a click on column 1 without needing a mouse
    // position.
    emit list->header()->sectionClicked(1);
    EXPECT_EQ(explorer->events, (QStringList{QStringLiteral("selected Zonara Korvanel 5-Projekte"),
                                             QStringLiteral("expanded Zonara Korvanel 5-Projekte"),
                                             QStringLiteral("column 1")}));

    // The tree pane takes the width given; the list pane gets the rest of the frame, wider here,
    // and any other pane number gives an empty size.
    explorer->SetPaneSize(QSize(180, 0), MyExplorer::kTreePane);
    EXPECT_EQ(explorer->GetPaneSize(MyExplorer::kTreePane).width(), 180);
    EXPECT_GT(explorer->GetPaneSize(MyExplorer::kListPane).width(), 180);
    EXPECT_EQ(explorer->GetPaneSize(3), QSize());

    // Centring moves the MDI frame inside the area.
    explorer->Center();
    // Centring is measured against the area's viewport, where the MDI frames sit, within 2 pixels.
    const QPoint offset = area.viewport()->rect().center() - frame->geometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);
}

TEST(MyListViewTest, RestoreCaptionUndoesMarksAddedToCaptions)
{
    MyListView list;
    list.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Größe"), QStringLiteral("Geändert am")});
    // SaveCaption keeps the headers as they are now; RestoreCaption puts those texts back, while a
    // column added later keeps its own text.
    list.SaveCaption();
    list.headerItem()->setText(1, QStringLiteral("Größe ▲"));
    list.setColumnCount(4);
    list.headerItem()->setText(3, QStringLiteral("Neu"));
    list.RestoreCaption();
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Größe"));
    EXPECT_EQ(list.headerItem()->text(3), QStringLiteral("Neu"));
}

// The four views show the same items with one selection; presses, double
// clicks and dropped files arrive from whichever view shows.
TEST(MyListViewTest, FourViewsOverTheSameItems)
{
    MyListView list;
    list.resize(400, 300);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Größe")});
    for (const char *name : {"Bestand.dwg", "Plan.dwg", "Skizze.dwg"})
        new QTreeWidgetItem(&list, {QString::fromLatin1(name), QStringLiteral("12")});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy pressed(&list, &MyListView::mouseButtonDown);
    QSignalSpy doubled(&list, &MyListView::mouseButtonDoubleClick);
    QSignalSpy dropped(&list, &MyListView::filesDropped);
    QTreeWidgetItem *plan = list.topLevelItem(1);

    // Report appears twice, so the last round checks switching back from List to the report
    // itself.
    const MyListView::ViewStyle styles[] = {MyListView::ViewStyle::Report, MyListView::ViewStyle::LargeIcons,
                                            MyListView::ViewStyle::SmallIcons, MyListView::ViewStyle::List,
                                            MyListView::ViewStyle::Report};
    for (const MyListView::ViewStyle style : styles) {
        SCOPED_TRACE(int(style));
        // Row 0 is made current in each round, so the click on Plan must visibly change the
        // selection.
        list.setCurrentItem(list.topLevelItem(0));
        list.setViewStyle(style);
        QAbstractItemView *view = list.itemView();
        // In Report the tree is its own view; any other style shows a separate view laid over the
        // whole list.
        EXPECT_EQ(view == &list, style == MyListView::ViewStyle::Report);
        EXPECT_TRUE(view->isVisible());
        if (view != &list)
            EXPECT_EQ(view->geometry(), list.rect()); // covering the report

        pressed.clear();
        // itemRect and itemAtViewPoint work in the coordinates of the view now shown, so the same
        // point finds Plan in every style.
        const QPoint onPlan = list.itemRect(plan).center();
        ASSERT_EQ(list.itemAtViewPoint(onPlan), plan);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onPlan);
        EXPECT_EQ(list.currentItem(), plan);
        EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem *>{plan});
        // A click near the bottom-right corner hits no item and reports a null item.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().bottomRight() - QPoint(3, 3));
        ASSERT_EQ(pressed.size(), 2);
        EXPECT_EQ(pressed.at(0).at(0).value<QTreeWidgetItem *>(), plan);
        EXPECT_EQ(pressed.at(1).at(0).value<QTreeWidgetItem *>(), nullptr);
        doubled.clear();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onPlan);
        ASSERT_EQ(doubled.size(), 1);
        EXPECT_EQ(doubled.at(0).at(0).value<QTreeWidgetItem *>(), plan);

        // Files from outside arrive once the list takes them.
        QMimeData files;
        // The drop must arrive as local paths, in the order of the URLs.
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.dwg")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.dxf"))});
        for (const bool accepts : {false, true}) {
            list.setAcceptsFileDrops(accepts);
            dropped.clear();
            // A drag-enter is sent first, as in a real drag, and then the drop; while drops are
            // not accepted, filesDropped must not be emitted.
            QDragEnterEvent enter(onPlan, Qt::CopyAction, &files, Qt::LeftButton, {});
            QCoreApplication::sendEvent(view->viewport(), &enter);
            QDropEvent drop(onPlan.toPointF(), Qt::CopyAction, &files, Qt::LeftButton, {});
            QCoreApplication::sendEvent(view->viewport(), &drop);
            EXPECT_EQ(dropped.size(), accepts ? 1 : 0);
            if (accepts)
                EXPECT_EQ(dropped.at(0).at(0).toStringList(), (QStringList{"/tmp/a.dwg", "/tmp/b.dxf"}));
        }
        // Switched off again so the next style starts with drops refused.
        list.setAcceptsFileDrops(false);
    }
}

TEST(MenuTest, ItemsInTheOrderOfRegistration)
{
    Menu menu;
    // Items keep registration order, not id order; the first field of the label is the symbolic
    // name checked below.
    menu.RegisterItem(7715, {QStringLiteral("FILE"), QStringLiteral("&Datei"), {}});
    menu.RegisterItem(7721, {QStringLiteral("AUSIS"), QStringLiteral("&Beenden"), QStringLiteral("Programm beenden")});
    menu.RegisterItem(7744, {QStringLiteral("DATEI_SICAD"), QStringLiteral("&SICAD"), {}});
    ASSERT_EQ(menu.Items().size(), 3);
    EXPECT_EQ(menu.Items()[1].id, 7721);
    EXPECT_EQ(menu.Items()[1].label.NameSym, QStringLiteral("AUSIS"));
    EXPECT_EQ(menu.Items()[2].label.NameSym, QStringLiteral("DATEI_SICAD"));
}

struct FontRow
{
    const char *text;
    bool read;
    const char *family;
    int points;
    int weight;
    bool italic;
};

void PrintTo(const FontRow &row, std::ostream *os)
{
    *os << '"' << row.text << '"';
}

class FontTextTest : public ::testing::TestWithParam<FontRow>
{
};

TEST_P(FontTextTest, StoredTextSetsTheFontOrLeavesIt)
{
    const FontRow row = GetParam();
    // Every row starts from Standard at 9 points, so a rejected text must leave exactly these
    // values.
    Font font(QStringLiteral("Standard"), 9);
    EXPECT_EQ(font.FromText(QString::fromUtf8(row.text)), row.read) << row.text;
    EXPECT_EQ(font.family(), QString::fromUtf8(row.family));
    EXPECT_EQ(font.pointSize(), row.points);
    EXPECT_EQ(int(font.weight()), row.weight);
    EXPECT_EQ(font.italic(), row.italic);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FontTextTest,
    ::testing::Values(FontRow{"Courier New,10,400,0", true, "Courier New", 10, 400, false},
                      FontRow{"Arial,12,700,1", true, "Arial", 12, 700, true},
                      FontRow{" Arial , 11 ", true, "Arial", 11, 400, false},
                      FontRow{"Tahoma", true, "Tahoma", 9, 400, false},
                      FontRow{"", false, "Standard", 9, 400, false},
                      FontRow{"Arial,zehn", false, "Standard", 9, 400, false},
                      FontRow{"Arial,0", false, "Standard", 9, 400, false},
                      FontRow{"Arial,10,5000", false, "Standard", 9, 400, false}));

TEST(FontTest, IniAndRegistryRoundTrip)
{
    testsupport::TempPrefix prefix;
    // The INI text is written through kv::encode, the code-page encoding from platform/text,
    // before the INI reader parses it.
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"),
                     kv::encode(QStringLiteral("[Fonts]\r\nEditFont=Courier New,11,700,0\r\n")));
    IniFileSpec ini(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"));
    Font fromIni;
    ASSERT_TRUE(fromIni.GetIni(ini, QStringLiteral("Fonts"), QStringLiteral("EditFont")));
    EXPECT_EQ(fromIni.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(fromIni.pointSize(), 11);

    const QString key = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras\\Fonts");
    // The value written is the font's text form, which ToText returns again after the registry
    // read.
    ASSERT_TRUE(fromIni.WriteReg(key, QStringLiteral("EditFont"), QStringLiteral("CustomerFont")));
    Font fromRegistry;
    // The value name is read in lower case, since registry names match without regard to case.
    ASSERT_TRUE(fromRegistry.GetReg(key, QStringLiteral("editfont")));
    EXPECT_EQ(fromRegistry.ToText(), QStringLiteral("Courier New,11,700,0"));

    Font missing;
    const QFont before = missing;
    // A key missing from the INI returns false and leaves the font as it was.
    EXPECT_FALSE(missing.GetIni(ini, QStringLiteral("Fonts"), QStringLiteral("Other")));
    EXPECT_EQ(QFont(missing), before);
}

} // namespace
