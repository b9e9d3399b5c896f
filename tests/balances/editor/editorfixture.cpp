/*
 * Implements the schema editor fixture. It builds an application object and a shell with the start
 * folder set and the editor's window class registered, then tears them down in reverse order. The
 * helpers find the editor's controls by object name and drive them with QTest mouse and key events
 * or sent context-menu events, so the editor's own slots run as they would for a user. treeLines
 * and areaEntries flatten the tree and the list into strings for whole-list comparisons.
 */
#include "editorfixture.h"

#include "balances/editor/arealist.h"
#include "balances/editor/mnuflbildef.h"
#include "balances/editor/schematreeitem.h"
#include "balances/editor/wdtaflbildef.h"

#include "frame/emptyshellmenu.h"
#include "settings/globals.h"
#include "gui/windowclasses.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

QTreeWidget *tree(const WDTAFLBILDEF &editor)
{
    return editor.findChild<QTreeWidget *>(QStringLiteral("TRVSCHEMA"));
}

QListWidget *areaList(const WDTAFLBILDEF &editor)
{
    return editor.findChild<QListWidget *>(QStringLiteral("LSTFLAECHEN"));
}

QComboBox *schemaBox(const WDTAFLBILDEF &editor)
{
    return editor.findChild<QComboBox *>(QStringLiteral("CMBSCHEMA"));
}

// The middle of a tree item, scrolled into view.
QPoint placeOf(QTreeWidget *view, QTreeWidgetItem *item)
{
    view->scrollToItem(item);
    return view->visualItemRect(item).center();
}

// A double-click as the window system delivers it: a click, then the second
// press as a double-click.
void doubleClickAt(QWidget *viewport, const QPoint &place)
{
    QTest::mouseClick(viewport, Qt::LeftButton, {}, place);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, place);
}

} // namespace

namespace editortest {

// Found by argument lookup in namespace editortest, so failed comparisons of Element print
// readably; code and parent code are quoted so that empty ones show as "".
void PrintTo(const Element &element, std::ostream *out)
{
    *out << '{' << element.name.toStdString() << ", " << element.kind << ", \"" << element.code.toStdString() << "\", "
         << element.parent.toStdString() << ", " << element.level << ", \"" << element.parentCode.toStdString() << "\"}";
}

} // namespace editortest

// The start drive and folder are set and the window class is registered before the application and
// shell exist, so the editor opened later finds both.
EditorTest::EditorTest()
{
    globals().gcStartDrive = QStringLiteral("C:\\");
    globals().gcStartDir = QStringLiteral("\\ZONARA\\DBK");
    WDTAFLBILDEF::registerWindowClass();
    frame::StartEnvironment environment;
    environment.activationFolder = activation.path();
    environment.serveOnBus = false;
    application = std::make_unique<KOR2000>(environment);
    shell = std::make_unique<MYSHELLWINDOW>(application.get());
    shell->resize(1280, 960);
    shell->show();
    // Makes the shell the active window so that focus and key events from QTest reach its
    // children.
    QApplication::setActiveWindow(shell.get());
}

EditorTest::~EditorTest()
{
    // The shell goes first because it was built with a raw pointer to the application.
    shell.reset();
    application.reset();
    // Undoes the constructor's registration and start folder, so that each test starts from the
    // same state.
    frame::WindowClasses::instance().remove(u"WDTAFLBILDEF");
    globals().gcStartDrive.clear();
    globals().gcStartDir.clear();
}

void EditorTest::chooseMenuItem()
{
    shell->shellMenu()->itemAction(7735)->trigger();
}

QList<WDTAFLBILDEF *> EditorTest::editors() const
{
    QList<WDTAFLBILDEF *> found;
    // Creation order puts the newest editor last, which openEditor relies on.
    for (QMdiSubWindow *child : shell->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *editor = qobject_cast<WDTAFLBILDEF *>(child->widget()))
            found.append(editor);
    }
    return found;
}

WDTAFLBILDEF *EditorTest::openEditor()
{
    // Compares the count before and after the menu choice and returns the newest editor, or null
    // when none opened; the EXPECT reports that failure.
    const qsizetype before = editors().size();
    chooseMenuItem();
    const QList<WDTAFLBILDEF *> now = editors();
    EXPECT_EQ(now.size(), before + 1);
    return now.size() > before ? now.last() : nullptr;
}

void EditorTest::pressOk(WDTAFLBILDEF &editor)
{
    press(editor, QStringLiteral("PBABBRUCH"));
    // Deletes the closed window afterwards so that editors() no longer lists it.
    deleteClosedWindows();
}

QStringList EditorTest::treeLines(const WDTAFLBILDEF &editor)
{
    QStringList lines;
    // Walks the tree in pre-order; the depth counts the ancestors, so a child of a top item gets
    // depth 1 and two leading blanks.
    for (QTreeWidgetItemIterator it(tree(editor)); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem *parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        // The bracketed value and the image come from the schematree helpers, not from the item's
        // visible text.
        QString line = QStringLiteral("%1%2 [%3] %4")
                           .arg(QString(depth * 2, u' '), (*it)->text(0), balances::schematree::value(*it))
                           .arg(balances::schematree::image(*it));
        if ((*it)->font(0).bold())
            line += QStringLiteral(" bold");
        lines.append(line);
    }
    return lines;
}

QStringList EditorTest::areaEntries(const WDTAFLBILDEF &editor)
{
    QStringList entries;
    const QListWidget *list = areaList(editor);
    for (int row = 0; row < list->count(); ++row)
        entries.append(list->item(row)->text() + QStringLiteral(" = ") + balances::arealist::code(list->item(row)));
    return entries;
}

QTreeWidgetItem *EditorTest::item(const WDTAFLBILDEF &editor, const QString &text)
{
    for (QTreeWidgetItemIterator it(tree(editor)); *it; ++it) {
        if ((*it)->text(0) == text)
            return *it;
    }
    // A non-fatal failure: the test goes on, and the helpers that receive null skip their action.
    ADD_FAILURE() << "no tree item " << qPrintable(text);
    return nullptr;
}

void EditorTest::click(WDTAFLBILDEF &editor, const QString &text)
{
    if (QTreeWidgetItem *target = item(editor, text))
        QTest::mouseClick(tree(editor)->viewport(), Qt::LeftButton, {}, placeOf(tree(editor), target));
}

void EditorTest::doubleClick(WDTAFLBILDEF &editor, const QString &text)
{
    if (QTreeWidgetItem *target = item(editor, text))
        doubleClickAt(tree(editor)->viewport(), placeOf(tree(editor), target));
}

void EditorTest::contextMenu(WDTAFLBILDEF &editor, const QString &text, int id)
{
    QTreeWidgetItem *target = item(editor, text);
    if (!target)
        return;
    QWidget *viewport = tree(editor)->viewport();
    const QPoint place = placeOf(tree(editor), target);
    // The right click selects the item, so the menu's enabled items reflect it. The menu itself
    // opens only through the context-menu event sent next.
    QTest::mouseClick(viewport, Qt::RightButton, {}, place);
    QContextMenuEvent request(QContextMenuEvent::Mouse, place, viewport->mapToGlobal(place));
    QApplication::sendEvent(viewport, &request);
    QMenu *menu = editor.contextMenu()->contextMenu();
    // As a fatal assertion in a void function, this returns at once when the menu did not open.
    ASSERT_TRUE(menu->isVisible());
    QAction *action = editor.contextMenu()->itemAction(id);
    // A disabled item is left untriggered, as it would be for a user, so refusals appear only when
    // the slot itself is called.
    if (action->isEnabled())
        action->trigger();
    // Closes the menu even when nothing was triggered, so it does not stay open for the next step.
    menu->close();
}

void EditorTest::doubleClickEntry(WDTAFLBILDEF &editor, const QString &text)
{
    QListWidget *list = areaList(editor);
    // Requires exactly one entry with that exact text, so a missing or doubled area fails here.
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << qPrintable(text);
    list->scrollToItem(found.first());
    doubleClickAt(list->viewport(), list->visualItemRect(found.first()).center());
}

void EditorTest::typeSchemaName(WDTAFLBILDEF &editor, const QString &text)
{
    QLineEdit *edit = schemaBox(editor)->lineEdit();
    // Selecting all and pressing Backspace clears the old text; the typed keys then go through the
    // line edit as real key events.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void EditorTest::chooseSchema(WDTAFLBILDEF &editor, const QString &text)
{
    QComboBox *box = schemaBox(editor);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << qPrintable(text);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's choice
    // in the list would emit it.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void EditorTest::press(WDTAFLBILDEF &editor, const QString &button)
{
    auto *control = editor.findChild<QPushButton *>(button);
    ASSERT_TRUE(control) << qPrintable(button);
    // A real mouse click, so a disabled button ignores it just as it would for a user.
    QTest::mouseClick(control, Qt::LeftButton);
}

bool EditorTest::newEnabled(const WDTAFLBILDEF &editor)
{
    return editor.findChild<QPushButton *>(QStringLiteral("PBNEU"))->isEnabled();
}

QStringList EditorTest::captions() const
{
    QStringList captions;
    for (const kv::MessageRequest &request : ui.messages())
        captions.append(request.caption);
    return captions;
}
