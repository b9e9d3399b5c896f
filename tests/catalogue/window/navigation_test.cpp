// Moving through the designations as the user does: the key tree, the next
// and previous buttons, the searches by key and by name, and a key selected
// from outside; each with the state the window derives and the tree item it shows.

#include "windowfixture.h"

#include "modaldialog.h"

#include "catalogue/services/designationtable.h"

#include "acad/acadconnection.h"
#include "cadsim/acadapplication.h"

#include "gui/mytabcontrol.h"
#include "gui/wdlgauswahl.h"
#include "frame/resources/pictures.h"
#include "settings/globals.h"

#include "xbase/table.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {

// Looks the button up by its object name and clicks it, so every name passed here must be one the
// window gives a button; click() emits the button's signal at once, so the window's reaction has
// run by the next line.
void clickButton(const WDTAOBJVERW &window, const char *name)
{
    window.findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

// Reads the line edit named TYPUS, the field the tests compare with the name stored for a
// designation.
QString nameShown(const WDTAOBJVERW &window)
{
    return window.findChild<QLineEdit *>(QStringLiteral("TYPUS"))->text();
}

// Collects the header text of each column from left to right, so a test can pin the column order
// of a search dialog: CODE_NR then TYPUS for the search by key, the reverse for the search by
// name.
QStringList headers(const QTreeWidget &rows)
{
    QStringList texts;
    for (int i = 0; i < rows.columnCount(); ++i)
        texts.append(rows.headerItem()->text(i));
    return texts;
}

// The two added records share key 05510, so the table holds a repeated key between 02210 and the
// 09000 group; navigation must step through both records although the tree has one item for them.
TEST_F(ObjectWindowTest, NextAndPreviousWrapAroundAndPassARepeatedKey)
{
    addDesignation(QStringLiteral("05510"), 1, QStringLiteral("HA_FL"), QStringLiteral("Gewerbegebiet A"));
    addDesignation(QStringLiteral("05510"), 1, QStringLiteral("HA_FL"), QStringLiteral("Gewerbegebiet B"));
    run([&](MYSHELLWINDOW &shell) {
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        // The count of boxes so far; the last check compares against it to show that no step of
        // the navigation raised a box.
        const qsizetype mark = ui.messages().size();
        EXPECT_EQ(window->selectedSymbol(), QStringLiteral("01000")) << "the tree shows the first record";
        // Index 3 is the fourth page, whose RecordingPage logs the codes it is sent, so the test
        // can see that each move reaches the page in front.
        window->TABCONTROL()->setCurrentIndex(3);
        RecordingPage *page = symbolPage(*window);

        // Before the first record comes the last, after the last the first;
        // the page in front hears of each.
        page->codes.clear();
        // Back from the first record, 01000, wraps to the last one, 15110, whose NTOPO is 3.
        clickButton(*window, "PBZURUECK");
        EXPECT_EQ(currentKey(*window), QStringLiteral("15110"));
        EXPECT_EQ(window->selectedSymbol(), QStringLiteral("15110"));
        EXPECT_EQ(window->NTOPO(), 3);
        EXPECT_TRUE(page->codes.contains(3));
        page->codes.clear();
        // Forward from 15110 wraps to 01000; a group record gives NTOPO 99 rather than a
        // designation's value.
        clickButton(*window, "PBVOR");
        EXPECT_EQ(currentKey(*window), QStringLiteral("01000"));
        EXPECT_EQ(window->selectedSymbol(), QStringLiteral("01000"));
        EXPECT_EQ(window->NTOPO(), 99) << "a group";
        EXPECT_TRUE(page->codes.contains(3));

        // Two records of one key: both are shown, one after the other, under the one item.
        window->SELECTOBJECT(QStringLiteral("02210"));
        QStringList names;
        QList<qint64> records;
        // Three steps forward from 02210: 05510 A, 05510 B, then the 09000 group named
        // Verkehrsflächen.
        for (int i = 0; i < 3; ++i) {
            clickButton(*window, "PBVOR");
            names.append(nameShown(*window));
            // The record number is kept because the two 05510 records cannot be told apart by key
            // or tree item.
            records.append(server(*window)->recNo());
            // On each step the selected tree item follows the record's key, so both 05510 records
            // select the same item.
            EXPECT_EQ(window->selectedSymbol(), currentKey(*window));
        }
        EXPECT_EQ(names, (QStringList{"Gewerbegebiet A", "Gewerbegebiet B", "Verkehrsflächen"}));
        // Two steps back from Verkehrsflächen go to B and then to A; the record number proves the
        // window returns to the exact record, not just the first one with that key.
        clickButton(*window, "PBZURUECK");
        clickButton(*window, "PBZURUECK");
        EXPECT_EQ(nameShown(*window), QStringLiteral("Gewerbegebiet A"));
        EXPECT_EQ(server(*window)->recNo(), records.first());
        EXPECT_EQ(ui.messages().size(), mark);
    });
}

// The search by key and the search by name open the same selection dialog, with different columns
// and language; Escape in the dialog leaves the window on the record it was showing.
TEST_F(ObjectWindowTest, TheSearchesListKeyAndNameAndNothingChosenGoesBack)
{
    run([&](MYSHELLWINDOW &shell) {
        // Set before the window opens; the dialog of the search by name carries this language, the
        // one of the search by key carries none (both checked below).
        globals().gcLanguage = QStringLiteral("ENGLISH");
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const qsizetype mark = ui.messages().size();
        window->SELECTOBJECT(QStringLiteral("01120"));

        // The handler is registered before the button is clicked; the checks on the window after
        // the click rely on the handler having closed the dialog.
        testsupport::whenModalShows<wdlgAuswahl>([](wdlgAuswahl &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Suche Zonara Korvanel 5 Objekt"));
            QTreeWidget *rows = dialog.LV_AUSWAHL();
            ASSERT_TRUE(rows);
            EXPECT_EQ(headers(*rows), (QStringList{"CODE_NR", "TYPUS"}));
            // One row per keyed record of the fixture's table; the tree test counts the same 22
            // items plus two groups it adds.
            EXPECT_EQ(rows->topLevelItemCount(), 22);
            // The dialog opens on the key the window was showing, here 01120.
            EXPECT_EQ(rows->currentItem()->text(0), QStringLiteral("01120")) << "where the search began";
            EXPECT_TRUE(dialog.language().isEmpty());
            // Column 0 holds CODE_NR in this dialog, so an exact match on it finds the one row of
            // key 02110.
            const QList<QTreeWidgetItem *> found = rows->findItems(QStringLiteral("02110"), Qt::MatchExactly, 0);
            ASSERT_EQ(found.size(), 1);
            rows->setCurrentItem(found.first());
            // Accepting the dialog moves the window to the chosen record, Baugrenze, with NTOPO 2.
            dialog.findChild<QPushButton *>(QStringLiteral("PBOK"))->click();
        });
        clickButton(*window, "PBSUCHEN");
        EXPECT_EQ(currentKey(*window), QStringLiteral("02110"));
        EXPECT_EQ(nameShown(*window), QStringLiteral("Baugrenze"));
        EXPECT_EQ(window->selectedSymbol(), QStringLiteral("02110"));
        EXPECT_EQ(window->NTOPO(), 2);

        testsupport::whenModalShows<wdlgAuswahl>([](wdlgAuswahl &dialog) {
            // In the search by name the name column comes first.
            EXPECT_EQ(headers(*dialog.LV_AUSWAHL()), (QStringList{"TYPUS", "CODE_NR"}));
            EXPECT_EQ(dialog.language(), QStringLiteral("ENGLISH"));
            // A row is made current before Escape, so the check below shows that a rejected dialog
            // ignores that row.
            dialog.LV_AUSWAHL()->setCurrentItem(dialog.LV_AUSWAHL()->topLevelItem(5));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        clickButton(*window, "PBSUCHENAME");
        EXPECT_EQ(currentKey(*window), QStringLiteral("02110")) << "nothing chosen: back where it began";
        EXPECT_EQ(window->selectedSymbol(), QStringLiteral("02110"));
        EXPECT_EQ(ui.messages().size(), mark);
    });
}

// Each case calls SELECTOBJECT on the same window in turn, so the two blank cases come first and
// find the window still on the first record, 01000.
TEST_F(ObjectWindowTest, SelectObjectFindsAKeyInAnyCaseElseTheFirstThatBeginsWithIt)
{
    addDesignation(QStringLiteral("AB1"), 1, QStringLiteral("HA_FL"), QStringLiteral("Sondergebiet"));
    run([&](MYSHELLWINDOW &shell) {
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const qsizetype mark = ui.messages().size();
        const struct
        {
            const char *code;
            const char *current; // the key of the record afterwards; "" at the end of the table
            const char *selected;
            // The NTOPO the window derives from the record it lands on.
            int topo;
            // LOPENEDFORCODE is false only for the empty and the blank code; every other code,
            // even one that matches nothing, sets it.
            bool openedForCode;
        } cases[] = {
            {"", "01000", "01000", 99, false},        // nothing happens
            {" ", "01000", "01000", 99, false},
            {"01110", "01110", "01110", 1, true},
            {"ab1", "AB1", "AB1", 1, true},           // stored upper case, asked in lower case
            {" 02110 ", "02110", "02110", 2, true},
            {"0111", "01110", "01110", 1, true},      // no such key: the first that begins with it
            {"0911", "09110", "09110", 2, true},
            {"XY", "", "ZANTROOT", 99, true},         // none begins with it: the end of the table
        };
        // The cases run in table order on one window, so a case that leaves the window unchanged
        // expects whatever the case before it left.
        for (const auto &c : cases) {
            // SELECTOBJECT returns the window it was called on, whatever the code.
            EXPECT_EQ(window->SELECTOBJECT(QString::fromLatin1(c.code)), window);
            EXPECT_EQ(currentKey(*window), QString::fromLatin1(c.current)) << c.code;
            EXPECT_EQ(window->selectedSymbol(), QString::fromLatin1(c.selected)) << c.code;
            EXPECT_EQ(window->NTOPO(), c.topo) << c.code;
            EXPECT_EQ(window->LOPENEDFORCODE(), c.openedForCode) << c.code;
        }
        EXPECT_EQ(ui.messages().size(), mark);
    });
}

// Clicking a tree item moves the table to that item's record; clicking the root leaves the table
// at its end with no key and NTOPO 99.
TEST_F(ObjectWindowTest, ClickingAnItemShowsItsRecordAndTheRootShowsNone)
{
    run([&](MYSHELLWINDOW &shell) {
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const qsizetype mark = ui.messages().size();
        clickItem(*window, QStringLiteral("02110"));
        EXPECT_EQ(currentKey(*window), QStringLiteral("02110"));
        EXPECT_EQ(window->NTOPO(), 2);
        // A designation's record enables PBDRAW.
        EXPECT_TRUE(window->findChild<QPushButton *>(QStringLiteral("PBDRAW"))->isEnabled());

        clickItem(*window, QStringLiteral("ZANTROOT"));
        EXPECT_EQ(currentKey(*window), QString());
        // The root has no record of its own, so the table ends up past its last record.
        EXPECT_TRUE(server(*window)->isEof());
        EXPECT_EQ(window->NTOPO(), 99);

        // Item 011101 is a child of 01110 in the tree, so clicking it leaves its parent expanded.
        clickItem(*window, QStringLiteral("011101"));
        EXPECT_EQ(nameShown(*window), QStringLiteral("Allgemeines Wohngebiet mit Lärmschutzauflagen"));
        EXPECT_TRUE(treeItem(*window, QStringLiteral("01110"))->isExpanded());
        EXPECT_EQ(ui.messages().size(), mark);
    });
}

TEST_F(ObjectWindowTest, ADoubleClickDrawsADesignationButNotAGroupOrTheRoot)
{
    run([&](MYSHELLWINDOW &shell) {
        // The CAD connection is set before the window opens, so the window can reach the simulated
        // CAD program.
        acad::connection().OACAD = kv::AutomationRef(cad->start());
        acad::connection().gcAcadVer = QStringLiteral("15.0");
        // Restores a default connection on every way out of the lambda, including an early return
        // from a failed ASSERT, so later tests start unconnected.
        const auto reset = qScopeGuard([] { acad::connection() = {}; });
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        // Emptied after opening, so the journal holds only the commands caused by the double
        // clicks.
        cad->journal().clear();
        const auto draws = [&] { return cad->journal().commands().size(); };
        const auto doubleClick = [&](const char *symbol) {
            QTreeWidget *view = tree(*window);
            QTreeWidgetItem *item = treeItem(*window, QString::fromLatin1(symbol));
            // An item outside the viewport has no usable rectangle, so it is scrolled into view
            // before its position is taken.
            view->scrollToItem(item);
            const QRect shown = view->visualItemRect(item);
            // A point 24 pixels into the item's rectangle at its vertical middle; the single click
            // first makes the item current, then the double click lands on the same point.
            const QPoint at(shown.left() + 24, shown.center().y());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        };
        doubleClick("02110");
        // Exactly one command, with the key and a trailing blank.
        EXPECT_EQ(cad->journal().commands(), QStringList{QStringLiteral("za-markierung 02110 ")});
        EXPECT_EQ(currentKey(*window), QStringLiteral("02110"));
        doubleClick("02000");
        doubleClick("ZANTROOT");
        // Still 1 after double clicking group 02000 and the root.
        EXPECT_EQ(draws(), 1) << "a group and the root draw nothing";
    });
}

// Besides the tree's shape, this pins which picture each kind of item carries, including the two
// groups and the record without a key added here.
TEST_F(ObjectWindowTest, TheTreeShowsEveryDesignationWithItsPicture)
{
    addDesignation(QStringLiteral("47000"), 0, QString(), QStringLiteral("Eigene Zeichen"));
    addDesignation(QStringLiteral("48000"), 0, QString(), QStringLiteral("Nummer 48"));
    addDesignation(QString(), 1, QStringLiteral("HA_FL"), QStringLiteral("ohne Schlüssel"));
    run([&](MYSHELLWINDOW &shell) {
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const QTreeWidget *view = tree(*window);
        ASSERT_EQ(view->topLevelItemCount(), 1);
        const QTreeWidgetItem *root = view->topLevelItem(0);
        EXPECT_EQ(root->text(0), QStringLiteral("Festsetzungen"));
        EXPECT_TRUE(root->font(0).bold());
        EXPECT_TRUE(root->isExpanded());
        QStringList groups;
        for (int i = 0; i < root->childCount(); ++i)
            groups.append(root->child(i)->text(0));
        EXPECT_EQ(groups, (QStringList{"01000 Art der baulichen Nutzung", "02000 Maß der baulichen Nutzung, Bauweise",
                                       "09000 Verkehrsflächen", "15000 Grünflächen", "47000 Eigene Zeichen",
                                       "48000 Nummer 48"}));
        int items = 0;
        // The iterator visits every item at every depth, the root included, hence 1 plus 24: 22
        // keyed fixture records and the two groups added above.
        for (QTreeWidgetItemIterator it(tree(*window)); *it; ++it)
            ++items;
        EXPECT_EQ(items, 1 + 24) << "the record without a key has no item";
        EXPECT_EQ(treeItem(*window, QStringLiteral("011101"))->parent(), treeItem(*window, QStringLiteral("01110")));
        // Items cannot be edited in place.
        EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);

        // The pictures are those of the image list at the rule's positions.
        const auto sameImage = [&](const char *symbol, const char *resource) {
            const QImage shown = treeItem(*window, QString::fromLatin1(symbol))->icon(0).pixmap(16, 16).toImage();
            const QImage expected = frame::Pictures::icon(QString::fromLatin1(resource)).pixmap(16, 16).toImage();
            return shown == expected;
        };
        EXPECT_TRUE(sameImage("ZANTROOT", "ICOFS2"));
        EXPECT_TRUE(sameImage("01110", "ICOPLANZV01"));
        EXPECT_TRUE(sameImage("09000", "ICOPLANZV09"));
        EXPECT_TRUE(sameImage("15100", "ICOPLANZV15"));
        // The added groups 47000 and 48000 each get a picture of their own.
        EXPECT_TRUE(sameImage("47000", "ICOPLANZVUDEF"));
        EXPECT_TRUE(sameImage("48000", "ICOWENDEANLAGE"));
    });
}

// Closing the table under the window only shows once a tree item is clicked: that click raises an
// Information box and the window closes.
TEST_F(ObjectWindowTest, ATableClosedUnderTheWindowEndsItAtTheNextClick)
{
    run([&](MYSHELLWINDOW &shell) {
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const qsizetype mark = ui.messages().size();
        // The window keeps its handle on the table, now closed.
        server(*window)->close();
        EXPECT_EQ(window->SELECTOBJECT(QStringLiteral("01110")), window) << "nothing but a debug line";
        // With the table closed, neither a selection by key nor the next button raises a box.
        clickButton(*window, "PBVOR");
        EXPECT_EQ(ui.messages().size(), mark);

        // Queued before the click; the scripted UI answers the next box with Ok.
        ui.answerMessage(kv::MessageAnswer::Ok);
        clickItem(*window, QStringLiteral("02110"));
        ASSERT_EQ(ui.messages().size(), mark + 1);
        const kv::MessageRequest &box = ui.messages().last();
        EXPECT_EQ(box.caption, QStringLiteral("Objektverwaltung"));
        EXPECT_EQ(box.text, QStringLiteral("Ich kann die Daten des Objektprofils nicht bearbeiten!\r\n"
                                           "Bitte laden Sie die Objektverwaltung neu!"));
        EXPECT_EQ(box.icon, kv::MessageIcon::Information);
        EXPECT_EQ(box.buttons, kv::MessageButtons::Ok);
        // The window has closed itself after the box; it leaves the shell's list only once closed
        // windows are deleted.
        deleteClosedWindows();
        EXPECT_TRUE(objectWindows(shell).isEmpty());
    });
}

} // namespace
