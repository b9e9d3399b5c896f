// Browsing the key tree with the keyboard while a page with a block name is
// in front: the symbol page, the wide/narrow page and the line page's
// parking sub-page. The keys go where the focus is, as the user's keyboard
// sends them; a record load must leave the focus in the tree, so that the
// arrow keys keep moving and a typed key number never reaches a block name.

#include "subpagefixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtasubstellplatz.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"

#include "xbase/table.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

namespace {

namespace field = catalogue::field;

struct BrowseCase
{
    const char *what;
    QString tab;        // the page in front
    int tabIndex;       // 0-based
    int kind;           // of the designations
    QString mode;
    QStringList keys;   // in tree order, one after the other
    QStringView field;  // the block field the page shows
    const char *edit;   // its edit
};

const BrowseCase kCases[] = {
    {"Symbol", QStringLiteral("SBL"), 3, 3, QStringLiteral("PUNKT"),
     {"31110", "31120", "31130", "31140", "31150"}, field::SYMB, "SLESYMB"},
    {"breite/schmale Darst.", QStringLiteral("BS"), 7, 1, QStringLiteral("BS_BS"),
     {"32110", "32120", "32130", "32140", "32150"}, field::RS_BLK, "RS_BLK"},
    {"Stellplätze", QStringLiteral("DARSTELL_LIN"), 2, 2, QStringLiteral("MARK10"),
     {"33110", "33120", "33130", "33140", "33150"}, field::ST_BLK, "ST_BLK"},
};

// The block each record names; the first two lie in a support folder, so
// their thumbnails are found.
QString blockOf(int index)
{
    return index < 2 ? QStringLiteral("BAUM1") : QStringLiteral("BLOCK%1").arg(index);
}

class BrowsingTest : public SubPageTest
{
protected:
    BrowsingTest()
    {
        for (const BrowseCase &c : kCases) {
            for (const QString &key : c.keys)
                addDesignation(key, c.kind, c.mode, QStringLiteral("Festsetzung ") + key);
        }
    }

    void prepare()
    {
        prepareSupportPath();
        for (const BrowseCase &c : kCases) {
            for (int i = 0; i < c.keys.size(); ++i)
                putFields(c.keys.at(i), {{c.field.toString(), blockOf(i)}});
        }
    }

    // The block edit of a case's page; the parking sub-page's lies on the line page.
    static QLineEdit *blockEdit(const WDTAOBJVERW &window, const BrowseCase &c)
    {
        const QWidget *page = window.page(c.tabIndex + 1);
        if (c.tab == u"DARSTELL_LIN")
            page = subPage<WDTASUBSTELLPLATZ>(*page);
        return page ? control<QLineEdit>(*page, c.edit) : nullptr;
    }

    // Keys as the user's keyboard sends them: to the widget with the focus.
    static void press(const WDTAOBJVERW &window, Qt::Key key)
    {
        QWidget *focused = window.focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, key);
    }
    // A key number typed into a tree that was searched in never before: the
    // tree starts its search with the first digit and adds the others to it,
    // however long the records take to load between two keys.
    static void type(const WDTAOBJVERW &window, const QString &text)
    {
        const int interval = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(24 * 3600 * 1000);
        const auto restore = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
        for (const QChar digit : text) {
            QWidget *focused = window.focusWidget();
            ASSERT_TRUE(focused);
            QTest::keyClick(focused, digit.toLatin1());
        }
    }
};

TEST_F(BrowsingTest, TheArrowKeysAndATypedKeyNumberStayInTheTreeOnEveryPageWithABlockName)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        for (const BrowseCase &c : kCases) {
            SCOPED_TRACE(c.what);
            WDTAOBJVERW *window = openOn(shell, c.keys.first(), c.tab);
            ASSERT_TRUE(window);
            ASSERT_EQ(window->TABCONTROL()->currentIndex(), c.tabIndex);
            QTreeWidget *keys = tree(*window);
            clickItem(*window, c.keys.first());
            ASSERT_EQ(currentKey(*window), c.keys.first());
            QLineEdit *edit = blockEdit(*window, c);
            ASSERT_TRUE(edit);
            ASSERT_EQ(window->focusWidget(), keys);

            for (int step = 1; step <= 3; ++step) {
                press(*window, Qt::Key_Down);
                EXPECT_EQ(currentKey(*window), c.keys.at(step)) << "Down " << step;
                EXPECT_EQ(edit->text(), blockOf(step)) << "the page follows the record";
                EXPECT_EQ(window->focusWidget(), keys) << "Down " << step;
            }

            // A key number typed for the tree: it selects there, back at the first record.
            type(*window, c.keys.first());
            EXPECT_EQ(currentKey(*window), c.keys.first());
            EXPECT_EQ(keys->currentItem()->data(0, Qt::UserRole).toString(), c.keys.first());
            EXPECT_EQ(edit->text(), blockOf(0));
            EXPECT_EQ(window->focusWidget(), keys);

            EXPECT_FALSE(table(*window).isChanged()) << "browsing writes nothing";
            window->CHKPBSAVE(); // the timer's tick
            EXPECT_FALSE(saveButtonOn(*window));
            for (int i = 0; i < c.keys.size(); ++i)
                EXPECT_EQ(storedValue(c.keys.at(i), c.field).toString(), blockOf(i)) << qPrintable(c.keys.at(i));
            window->PBABBRUCH();
        }
    });
}

} // namespace
