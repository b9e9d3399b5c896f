/*
 * Installs the catalogue the way main() does for every test and removes it again afterwards: the
 * template table, the catalogue services, the window class, and RecordingPage in place of the
 * symbol page, with the destructor undoing each one. run() starts the program and, inside its
 * message loop, closes the project-loading window, writes the queued additions to the profile
 * table, runs the body and closes the shell. The static helpers find windows, pages, tree items
 * and the current key through the shell's MDI area. storedKeys and storedValue read through a
 * DBOBJVERW handle of their own, separate from the window's server. importRefused combines these
 * helpers to check that an import is refused.
 */
#include "windowfixture.h"

#include "catalogue/pages/pageregistry.h"
#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"
#include "catalogue/window/mnuobjverw.h"

#include "frame/emptyshellmenu.h"

#include "gui/closewindow.h"
#include "gui/windowclasses.h"

#include "typing.h"

#include "../importrefusal.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// The page is built under the form name WDTAOBJVERWSYMBOLE_FRM and has a single SYMB field.
RecordingPage::RecordingPage(QWidget *owner)
    : catalogue::CataloguePage(owner, 0, QStringLiteral("WDTAOBJVERWSYMBOLE_FRM"))
    , symbol(new QLineEdit(this))
{
    symbol->setObjectName(QStringLiteral("SYMB"));
    // Places the field at 10,10 with a size of 120 by 12 in the page's units.
    units().place(symbol, QStringLiteral("SYMB"), 10, 10, 120, 12);
}

QVariant RecordingPage::NOTIFY(int code, const QVariant &description)
{
    // Each code is recorded before the base class handles it, so tests see both the order and the
    // count of notifications.
    codes.append(code);
    return catalogue::CataloguePage::NOTIFY(code, description);
}

void RecordingPage::CHKCONTROLS()
{
    // Without a state the kind becomes 99, which is neither 1 nor 3, so the field is disabled.
    const int kind = state() ? state()->NTOPO() : 99;
    symbol->setEnabled(kind == 1 || kind == 3);
}

ObjectWindowTest::ObjectWindowTest()
{
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    WDTAOBJVERW::registerWindowClass();
    // Registering this factory makes each window build a RecordingPage as its symbol page, which
    // symbolPage then casts to.
    catalogue::PageRegistry::instance().add(QStringLiteral("WDTAOBJVERWSYMBOLE"),
                                             [](QWidget *owner) { return new RecordingPage(owner); });
}

ObjectWindowTest::~ObjectWindowTest()
{
    // Removes the page factory, the window class and the catalogue services, so the next test
    // starts without them.
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWSYMBOLE");
    frame::WindowClasses::instance().remove(u"WDTAOBJVERW");
    catalogue::setCatalogueServices(nullptr);
}

void ObjectWindowTest::addDesignation(const QString &key, int kind, const QString &mode, const QString &name)
{
    // Only queued here; run() writes the additions once the program has started.
    additions.append({key, kind, mode, name});
}

void ObjectWindowTest::run(const std::function<void(MYSHELLWINDOW &)> &body)
{
    KOR2000 &app = makeApplication();
    app.setMessageLoop([&] {
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        ASSERT_TRUE(shell);
        // Closes the project-loading window, so the body starts with the shell in front and no
        // dialog open.
        frame::closeWindow(shell->NPROJEKTLADEN());
        // The shell is made the active window so that simulated keys such as F1 reach the window
        // that has focus.
        QApplication::setActiveWindow(shell);
        if (!additions.isEmpty()) {
            // Each addition is appended and saved on its own; the kind is stored in FLAECHE as a
            // double.
            DBOBJVERW table;
            for (const Addition &addition : std::as_const(additions)) {
                table.append();
                table.setValue(catalogue::field::CODE_NR, addition.key);
                table.setValue(catalogue::field::FLAECHE, double(addition.kind));
                table.setValue(catalogue::field::MODE, addition.mode);
                table.setValue(catalogue::field::TYPUS, addition.name);
                table.save();
            }
        }
        body(*shell);
        shell->close();
    });
    // START runs the message-loop function given above, which runs the body.
    app.START();
}

QList<WDTAOBJVERW *> ObjectWindowTest::objectWindows(const MYSHELLWINDOW &shell)
{
    QList<WDTAOBJVERW *> windows;
    // subWindowList uses creation order by default, so the last entry is the newest window.
    for (QMdiSubWindow *frame : shell.mdiArea()->subWindowList()) {
        if (auto *window = qobject_cast<WDTAOBJVERW *>(frame->widget()))
            windows.append(window);
    }
    return windows;
}

WDTAOBJVERW *ObjectWindowTest::openedWindow(const MYSHELLWINDOW &shell)
{
    const QList<WDTAOBJVERW *> windows = objectWindows(shell);
    EXPECT_FALSE(windows.isEmpty());
    // Gives null when no window exists, after recording a failed expectation; callers follow it
    // with ASSERT_TRUE.
    return windows.isEmpty() ? nullptr : windows.last();
}

RecordingPage *ObjectWindowTest::symbolPage(const WDTAOBJVERW &window)
{
    // Page 4 is the symbol page; the cast gives null if that page is not a RecordingPage.
    return qobject_cast<RecordingPage *>(window.page(4));
}

QTreeWidget *ObjectWindowTest::tree(const WDTAOBJVERW &window)
{
    return window.findChild<QTreeWidget *>(QStringLiteral("TVFESTSETZ"));
}

xbase::Table *ObjectWindowTest::server(const WDTAOBJVERW &window)
{
    return qobject_cast<xbase::Table *>(window.SERVER());
}

QString ObjectWindowTest::currentKey(const WDTAOBJVERW &window)
{
    const xbase::Table *table = server(window);
    // Gives an empty string when there is no table, when the table is closed, or when it is at the
    // end.
    return table && table->isOpen() && !table->isEof() ? table->value(catalogue::field::CODE_NR).toString().trimmed()
                                                        : QString();
}

QTreeWidgetItem *ObjectWindowTest::treeItem(const WDTAOBJVERW &window, const QString &symbol)
{
    // Walks every item in the tree, top to bottom; the symbol is held in column 0 under
    // Qt::UserRole.
    for (QTreeWidgetItemIterator it(tree(window)); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == symbol)
            return *it;
    }
    return nullptr;
}

void ObjectWindowTest::clickItem(const WDTAOBJVERW &window, const QString &symbol)
{
    QTreeWidgetItem *item = treeItem(window, symbol);
    ASSERT_TRUE(item) << qPrintable(symbol);
    QTreeWidget *view = tree(window);
    view->scrollToItem(item);
    // Near the start of the text: a long one reaches past the visible part.
    const QRect shown = view->visualItemRect(item);
    // Clicks 24 pixels from the item's left edge, at its vertical centre.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(shown.left() + 24, shown.center().y()));
}

void ObjectWindowTest::typeName(const WDTAOBJVERW &window, const QString &text)
{
    auto *name = window.findChild<QLineEdit *>(QStringLiteral("TYPUS"));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    testsupport::typeText(name, text);
}

QStringList ObjectWindowTest::storedKeys()
{
    DBOBJVERW table;
    QStringList keys;
    // Reads from the top until the end of the table, trimming each key.
    for (table.goTop(); !table.isEof(); table.skip(1))
        keys.append(table.value(catalogue::field::CODE_NR).toString().trimmed());
    return keys;
}

QVariant ObjectWindowTest::storedValue(const QString &key, QStringView field)
{
    DBOBJVERW table;
    // Gives an empty QVariant when seekKey does not find the key.
    return catalogue::seekKey(table, key) ? table.value(field) : QVariant();
}

void ObjectWindowTest::importRefused(const QString &file, const char *why)
{
    const QString work = QStringLiteral("C:\\ZONARA\\DBK\\");
    run([&](MYSHELLWINDOW &shell) {
        shell.shellMenu()->itemAction(7723)->trigger();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const QStringList keys = storedKeys();
        const QStringList before = importrefusal::listing(prefix, work);
        // The number of boxes before the import; exactly one more is expected afterwards.
        const qsizetype shown = ui.messages().size();
        // Queues the file choice and the OK for the refusal box before the action triggers them.
        ui.answerFiles({file});
        ui.answerMessage(kv::MessageAnswer::Ok);
        window->findChild<MNUOBJVERW *>()->itemAction(20036)->trigger();

        ASSERT_EQ(ui.messages().size(), shown + 1);
        importrefusal::expectRefusal(ui.messages().last(), QStringLiteral("Festsetzung importieren"), window, file, why);
        // The stored keys and the work folder listing must both be unchanged by the refused
        // import.
        EXPECT_EQ(storedKeys(), keys);
        EXPECT_EQ(importrefusal::listing(prefix, work), before) << "nothing in the shared work folder";
    });
}
