#include "frame/standardshellwindow.h"

#include "gui/childwindowplacement.h"
#include "frame/emptyshellmenu.h"
#include "gui/menudispatch.h"
#include "frame/stddatawindow.h"
#include "frame/timeofdaylabel.h"

#include "frame/resources/pictures.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"
#include "xbase/defaults.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

// The most child windows the window list shows, as on Windows.
constexpr int kListedWindows = 9;

QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

STANDARDSHELLWINDOW::STANDARDSHELLWINDOW(QObject *owner)
    : mOwner(owner)
    , mMdiArea(new QMdiArea(this))
{
    mMdiArea->setObjectName(QStringLiteral("MdiArea"));
    // A child window beyond the area's edge brings scroll bars, as on Windows,
    // and never makes the shell grow.
    mMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mMdiArea);
    xbase::Defaults::setHideDeleted(true);
    setAcceptDrops(true);

    auto *time = new frame::TimeOfDayLabel(statusBar());
    statusBar()->addPermanentWidget(time);

    mMenu = new EMPTYSHELLMENU(this);
    if (QMenu *list = mMenu->windowListMenu())
        connect(list, &QMenu::aboutToShow, this, &STANDARDSHELLWINDOW::fillWindowList);
    showMenu(mMenu);
    connect(mMdiArea, &QMdiArea::subWindowActivated, this, &STANDARDSHELLWINDOW::showMenuOf);

    const QIcon icon = frame::Pictures::icon(101);
    setWindowIcon(icon);
    setWindowTitle(QStringLiteral("Standard MDI Application"));
    setContextMenuPolicy(Qt::NoContextMenu); // no tool-bar chooser on a right click
}

STANDARDSHELLWINDOW::~STANDARDSHELLWINDOW()
{
    // The child windows go while the shell can still take them off its list.
    deleteChildWindows();
}

// Closed child windows waiting for their deletion count too: the area no
// longer lists them, but they are still its children.
void STANDARDSHELLWINDOW::deleteChildWindows()
{
    mDestroying = true;
    const QList<QMdiSubWindow *> children = mMdiArea->findChildren<QMdiSubWindow *>();
    for (const QPointer<QMdiSubWindow> &child : QList<QPointer<QMdiSubWindow>>(children.cbegin(), children.cend()))
        delete child.data();
}

frame::CommandMenu *STANDARDSHELLWINDOW::shownMenu() const
{
    return mShownMenu.data();
}

QMdiSubWindow *STANDARDSHELLWINDOW::addChildWindow(QWidget *window)
{
    QMdiSubWindow *frame = mMdiArea->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Ctrl+F4 is the main menu's key for closing the project; the child
    // window's own close keeps its other key.
    if (QMenu *system = frame->systemMenu()) {
        for (QAction *action : system->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_F4)) > 0)
                action->setShortcuts(keys);
        }
    }
    if (auto *data = qobject_cast<frame::DataWindow *>(window)) {
        connect(data, &frame::DataWindow::menuChanged, this, [this] { showMenuOf(mMdiArea->activeSubWindow()); });
        // When the window goes, its menu goes first; the shell's own comes back
        // until the next active child window brings its own.
        if (frame::CommandMenu *menu = data->menu())
            connect(menu, &QObject::destroyed, this, [this] {
                if (!mShownMenu && !mDestroying)
                    showMenu(mMenu);
            });
    }
    window->show();
    // However large the window wants to be, it opens inside the area.
    frame->setGeometry(frame::keptInside(frame->geometry(), mMdiArea->viewport()->rect()));
    return frame;
}

// The child windows an arrangement places: the normal and maximised ones in
// the given order, maximised ones shown normally first.
QList<QMdiSubWindow *> STANDARDSHELLWINDOW::arrangedChildren(QMdiArea::WindowOrder order) const
{
    QList<QMdiSubWindow *> children;
    for (QMdiSubWindow *child : mMdiArea->subWindowList(order)) {
        if (child->isMinimized() || !child->isVisible())
            continue;
        if (child->isMaximized())
            child->showNormal();
        children.append(child);
    }
    return children;
}

void STANDARDSHELLWINDOW::showMenuOf(QMdiSubWindow *active)
{
    frame::CommandMenu *menu = mMenu;
    if (active) {
        if (auto *data = qobject_cast<frame::DataWindow *>(active->widget()); data && data->menu())
            menu = data->menu();
    }
    showMenu(menu);
}

void STANDARDSHELLWINDOW::showMenu(frame::CommandMenu *menu)
{
    if (menu == mShownMenu || mDestroying)
        return;
    if (mShownMenu && mShownMenu->ToolBar())
        removeToolBar(mShownMenu->ToolBar());
    mShownMenu = menu;
    menu->fillMenuBar(menuBar());
    if (QToolBar *bar = menu->ToolBar()) {
        addToolBar(Qt::TopToolBarArea, bar);
        bar->show();
    }
}

void STANDARDSHELLWINDOW::fillWindowList()
{
    QMenu *list = mMenu->windowListMenu();
    qDeleteAll(mWindowListActions);
    mWindowListActions.clear();
    const QList<QMdiSubWindow *> children = mMdiArea->subWindowList();
    if (children.isEmpty())
        return;
    mWindowListActions.append(list->addSeparator());
    for (int i = 0; i < children.size() && i < kListedWindows; ++i) {
        QMdiSubWindow *child = children.at(i);
        QAction *entry = list->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(child == mMdiArea->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
            if (child)
                mMdiArea->setActiveSubWindow(child);
        });
        mWindowListActions.append(entry);
    }
}

void STANDARDSHELLWINDOW::MENUCOMMAND(const frame::MenuCommandEvent &event)
{
    frame::dispatchMenuCommand(this, event);
}

void STANDARDSHELLWINDOW::closeEvent(QCloseEvent *event)
{
    if (!QUERYCLOSE()) {
        event->ignore();
        return;
    }
    CLOSE(event);
}

void STANDARDSHELLWINDOW::CLOSE(QCloseEvent *event)
{
    if (mOwner)
        QMetaObject::invokeMethod(mOwner.data(), "QUIT", Qt::DirectConnection);
    event->accept();
}

void STANDARDSHELLWINDOW::ENDWINDOW()
{
    close();
}

void STANDARDSHELLWINDOW::FILEEXIT()
{
    ENDWINDOW();
}

void STANDARDSHELLWINDOW::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void STANDARDSHELLWINDOW::dropEvent(QDropEvent *event)
{
    const QStringList hostFiles = localFiles(event->mimeData());
    if (hostFiles.isEmpty())
        return;
    event->acceptProposedAction();
    QStringList names;
    for (const QString &host : hostFiles) {
        const QString name = winpath::Environment::instance().toWindows(host);
        if (!name.isEmpty()) {
            names.append(name);
            continue;
        }
        // The program's tables live on its drives; a file elsewhere has no
        // Windows name it could be opened by.
        if (QFileInfo::exists(host))
            kv::ui().messages->show({.owner = this,
                                     .text = QStringLiteral("Die Datei %1 liegt außerhalb der Laufwerke des Programms "
                                                            "und lässt sich nicht öffnen.")
                                                 .arg(host),
                                     .caption = QStringLiteral("File Open Error"),
                                     .icon = kv::MessageIcon::Warning});
    }
    DROP(names);
}

void STANDARDSHELLWINDOW::DROP(const QStringList &fileNames)
{
    for (const QString &name : fileNames) {
        if (winpath::Environment::instance().isFile(name))
            DOOPENFILE(name);
    }
}

void STANDARDSHELLWINDOW::DOOPENFILE(const QString &fileName, bool readOnly)
{
    if (fileName.size() > 3 && kv::upper(fileName.right(4)) == u".DBF") {
        NEWDATAWINDOW(fileName, readOnly);
        return;
    }
    kv::ui().messages->show({.owner = this,
                             .text = QStringLiteral("Cannot open ") + fileName + QStringLiteral(" - Not a DBF file"),
                             .caption = QStringLiteral("File Open Error")});
}

void STANDARDSHELLWINDOW::NEWDATAWINDOW(const QString &fileName, bool readOnly)
{
    STDDATAWINDOW *window = nullptr;
    try {
        window = new STDDATAWINDOW(this, fileName, readOnly);
    } catch (const kv::Error &) {
        return; // the error handler has told the user why the table did not open
    }
    window->ViewAs(frame::DataWindow::View::Form);
    QMdiSubWindow *frame = addChildWindow(window);
    frame->resize(frame->sizeHint().boundedTo(mMdiArea->viewport()->size() * 9 / 10));
    mDataWindows.append(window);
}

void STANDARDSHELLWINDOW::REMOVECHILD(QObject *window)
{
    for (qsizetype i = 0; i < mDataWindows.size(); ++i) {
        if (static_cast<QObject *>(mDataWindows.at(i)) == window) {
            mDataWindows.removeAt(i);
            return;
        }
    }
}

// Qt's own arrangements make room for each window's minimum size and grow the
// shell for it; these keep every window inside the area.
void STANDARDSHELLWINDOW::WINDOWCASCADE()
{
    const QList<QMdiSubWindow *> children = arrangedChildren(QMdiArea::StackingOrder);
    QList<QSize> sizes;
    for (const QMdiSubWindow *child : children)
        sizes.append(child->sizeHint());
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, mMdiArea);
    const QList<QRect> places = frame::cascadedRects(sizes, mMdiArea->viewport()->rect(), step);
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setGeometry(places[i]);
        children[i]->raise();
    }
}

void STANDARDSHELLWINDOW::WINDOWTILE()
{
    const QList<QMdiSubWindow *> children = arrangedChildren(QMdiArea::CreationOrder);
    const QList<QRect> tiles = frame::tiledRects(int(children.size()), mMdiArea->viewport()->rect());
    for (qsizetype i = 0; i < children.size() && i < tiles.size(); ++i)
        children[i]->setGeometry(tiles[i]);
}

void STANDARDSHELLWINDOW::WINDOWICON()
{
    // The minimised windows in a row along the bottom, left to right.
    int x = 0;
    const int bottom = mMdiArea->viewport()->height();
    for (QMdiSubWindow *child : mMdiArea->subWindowList()) {
        if (!child->isMinimized())
            continue;
        child->move(x, bottom - child->height());
        x += child->width();
    }
}

void STANDARDSHELLWINDOW::FILEOPEN()
{
    const kv::FileChoice choice = kv::ui().files->chooseFiles(
        {.owner = this, .filters = {{QStringLiteral("dBASE-Tabellen"), QStringLiteral("*.dbf")}},
         .initialName = QStringLiteral("*.dbf")});
    if (!choice.isCancelled())
        DOOPENFILE(choice.files.first());
}

void STANDARDSHELLWINDOW::FILEPRINTERSETUP()
{
    if (!mPrinter)
        mPrinter = std::make_unique<QPrinter>();
    auto *dialog = new QPageSetupDialog(mPrinter.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void STANDARDSHELLWINDOW::CLOSEALL()
{
    while (!mDataWindows.isEmpty()) {
        STDDATAWINDOW *window = mDataWindows.first();
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        if (frame)
            delete frame;
        else
            delete window;
        REMOVECHILD(window); // should the window not have taken itself off
    }
}
