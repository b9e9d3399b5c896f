#include "tables/windows/projektexplorer.h"

#include "tables/windows/direxists.h"
#include "tables/windows/mnuprojektexplorer.h"
#include "tables/windows/projectrecord.h"
#include "tables/windows/projektfolders.h"
#include "tables/windows/projektlistitem.h"
#include "tables/windows/projekttreeitem.h"
#include "tables/windows/projlistview.h"
#include "tables/windows/projtreeview.h"

#include "tables/pm_db.h"
#include "tables/projectcreator.h"

#include "gui/debug.h"
#include "gui/dialogunits.h"
#include "gui/mydir.h"
#include "gui/menudispatch.h"
#include "gui/menugetid.h"
#include "frame/myshellwindow.h"
#include "gui/mywarning.h"
#include "frame/resources/resourceclasses.h"
#include "settings/globals.h"
#include "frame/start/firstpaintreport.h"
#include "gui/windowclasses.h"

#include "platform/automation/dispatcher.h"
#include "platform/error/recover.h"
#include "platform/text/germandate.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <array>

namespace {

// The list's columns: name, caption, width in characters, right-aligned.
struct ListColumn
{
    const char16_t *name;
    const char16_t *caption;
    int width;
    bool right;
};

constexpr std::array kColumns{
    ListColumn{u"P_NAME", u"Name", 25, false},         ListColumn{u"GROESSE", u"Größe", 10, true},
    ListColumn{u"DATUM", u"Geändert am", 10, true},     ListColumn{u"UHRZEIT", u"Geändert um", 10, true},
    ListColumn{u"DUMMY", u"", 1, false},
};

constexpr int kSizeColumn = 1;

// The image of a project in the list.
constexpr int kProjectImage = 7;

int characters(const QWidget *widget, int count)
{
    return count * widget->fontMetrics().averageCharWidth();
}

// Windows bound to the table hear nothing of a walk through all its records.
class NotificationPause
{
public:
    explicit NotificationPause(xbase::Table &table) : mTable(table) { mTable.suspendNotification(); }
    ~NotificationPause() { mTable.resetNotification(); }
    NotificationPause(const NotificationPause &) = delete;
    NotificationPause &operator=(const NotificationPause &) = delete;

private:
    xbase::Table &mTable;
};

} // namespace

PROJEKTEXPLORER::PROJEKTEXPLORER(QWidget *owner)
    : MyExplorer(owner, true, new PROJTREEVIEW, new PROJLISTVIEW)
    , mShell(qobject_cast<MYSHELLWINDOW *>(owner))
{
    mPoll.setInterval(1000);
    connect(&mPoll, &QTimer::timeout, this, &PROJEKTEXPLORER::pollRegister);
    mPoll.start();

    setWindowIcon(ICOPM_EXPLORER().icon());
    resize(sizeHint());
    SetPaneSize(QSize(qRound(width() / 3.0), height()), kTreePane);
    setWindowTitle(QStringLiteral("Projekt-Explorer"));
    ListView()->setDragEnabled(false);
    TreeViewLabel()->setText(QStringLiteral("Projekte"));
    ListViewLabel()->setText(QStringLiteral("Inhalt"));

    TreeView()->setIconSize(mTreeImages.size());
    ListView()->setIconSize(mListImages.size());
    ListView()->header()->setSectionsClickable(true);
    ListView()->header()->setStretchLastSection(true);
    // Columns may be as narrow as a list view's: the size column of the list
    // of all projects is hidden by width 0, and the last takes only what is left.
    ListView()->header()->setMinimumSectionSize(0);
    // A double click beside the entries counts too: the first click of it may
    // have refilled the list.
    ListView()->viewport()->installEventFilter(this);
    connect(TreeView(), &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) { TreeViewItemExpanded(item); });
    // The keys and the context menu of both panes (the menu comes by mouse on
    // the tree's viewport, by key on the tree).
    TreeView()->installEventFilter(this);
    TreeView()->viewport()->installEventFilter(this);
    ListView()->installEventFilter(this);

    OPENSERVER();
    BUILDLISTVIEWCOLUMNS();
    TreeView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The window is on the screen before it lists the register, whose size
    // would otherwise hold up its first paint (and the shell's at the start).
    frame::afterFirstPaint(TreeView()->viewport(), [this] { listRegister(); });
}

void PROJEKTEXPLORER::listRegister()
{
    if (mListed)
        return;
    if (!isVisible()) {
        // Hidden since its first paint (minimised): it lists when it is painted again.
        frame::afterFirstPaint(TreeView()->viewport(), [this] { listRegister(); });
        return;
    }
    mListed = true;
    // The tree and the list of all projects look their folders up in one batch.
    DirExistsBatch folders;
    const QScopedValueRollback batch(mFolders, &folders);
    BUILDTREEVIEWITEMS();
    TreeView()->setCurrentItem(TreeView()->topLevelItem(0));
    AUTOSIZE();
    frame::reportFirstPaint(TreeView()->viewport(), "korvanel: project explorer painted");
}

PROJEKTEXPLORER::~PROJEKTEXPLORER()
{
    closeServer();
}

void PROJEKTEXPLORER::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("PROJEKTEXPLORER"),
                                         [](QWidget *owner) { return new PROJEKTEXPLORER(owner); });
}

void PROJEKTEXPLORER::OPENSERVER()
{
    closeServer();
    try {
        mServer = new PM_DB(QStringLiteral("PROJEKTE"), true, false, QStringLiteral("DBFCDX"), this);
    } catch (const kv::Error &error) {
        // The error handler has named the table; the explorer stays empty.
        qCDebug(kv::lcKv).noquote() << "project explorer without project table:" << error.toString();
    }
}

void PROJEKTEXPLORER::closeServer()
{
    if (!mServer)
        return;
    kv::recover([this] { mServer->Close(); });
    delete mServer.data();
}

void PROJEKTEXPLORER::BUILDTREEVIEWITEMS()
{
    const QScopedValueRollback busy(mBusy, true);
    QTreeWidget *tree = TreeView();
    // Filling the tree is no choice of the user's: no selection or expansion events.
    const QSignalBlocker quiet(tree);
    tree->clear();
    // The old menu may be the one whose command runs this rebuild.
    if (mMenu)
        mMenu->deleteLater();
    mMenu = new MNUPROJEKTEXPLORER(this);

    // The projects go under the root before it enters the tree, so that the
    // view takes them in one step.
    auto *root = new ProjektTreeItem;
    QFont bold = tree->font();
    bold.setBold(true);
    root->setFont(0, bold);

    int shown = 0;
    if (mServer) {
        kv::recover([&] {
            const qint64 current = mServer->recNo();
            const NotificationPause quietTable(*mServer);
            // A folder on the way to the projects is listed once at most.
            DirExistsBatch ownFolders;
            DirExistsBatch &folderExists = mFolders ? *mFolders : ownFolders;
            const int drawings = mServer->fieldPosRequired(u"Z_PFAD");
            const int name = mServer->fieldPosRequired(u"P_NAME");
            const int number = mServer->fieldPosRequired(u"P_NR");
            for (mServer->goTop(); !mServer->isEof(); mServer->skip()) {
                if (folderExists(mServer->textAt(drawings)) || keepsMissingProject()) {
                    addProject(root, name, number);
                    ++shown;
                }
            }
            mServer->goTo(current);
        });
    }
    tree->addTopLevelItem(root);
    root->setExpanded(true);
    if (shown == 0)
        enableMenuItems({u"PROJEKTOEFFNEN", u"PROJEKTLOESCHEN", u"EXPORTCURRENTPROJECT", u"EXPORTALLPROJECTS"}, false);
}

// The current record's drawings folder is gone. Made on this computer (or by
// nobody named), the user deletes its record or keeps it in the tree; made on
// another computer, it stays hidden and its record untouched.
bool PROJEKTEXPLORER::keepsMissingProject()
{
    const QString creator = mServer->FieldGetTrim(u"ERZEUGER");
    if (!creator.isEmpty() && !kv::equalsNoCase(creator, tables::projectCreator(*mServer)))
        return false;
    const QString name = mServer->FieldGetTrim(u"P_NAME");
    const QString text = QStringLiteral("Die Verzeichnisstruktur für das Projekt ") + name
        + QStringLiteral(" ist nicht mehr gültig!\r\nDas Verzeichnis für Zeichnungen (") + mServer->FieldGetTrim(u"Z_PFAD")
        + QStringLiteral(") existiert nicht mehr!\r\nWenn Sie das Projekt löschen wollen, wählen Sie bitte die "
                         "Schaltfläche 'Ja', wenn Sie das Projekt trotzdem in der Liste sehen wollen, wählen Sie "
                         "bitte die Schaltflächen 'Nein'");
    if (MYWARNING(this, QStringLiteral("Projektinformation"), text).Show() != MYWARNING::kYes)
        return true;
    // A record whose lock is refused stays, and is not shown this time.
    if (deleteProjectRecord(*mServer, mServer->recNo(), name) == ProjectDeletion::Deleted && mShell)
        mShell->dropRecentProject(name);
    return false;
}

void PROJEKTEXPLORER::addProject(ProjektTreeItem *root, int nameField, int numberField)
{
    const qint64 recNo = mServer->recNo();
    auto *project = new ProjektTreeItem(mServer->textAt(nameField), qRound64(mServer->numberAt(numberField)), recNo);
    project->setImages(2, 1, mTreeImages);
    root->addChild(project);
    const std::span<const ProjektFolder> folders = projektFolders();
    for (size_t folder = 0; folder < folders.size(); ++folder) {
        auto *item = new ProjektTreeItem(int(folder), recNo);
        item->setImages(folders[folder].closedImage, folders[folder].openImage, mTreeImages);
        project->addChild(item);
    }
}

void PROJEKTEXPLORER::enableMenuItems(std::initializer_list<QStringView> commands, bool enabled)
{
    for (const QStringView command : commands) {
        const int id = MENUGETID(mMenu, command);
        if (enabled)
            mMenu->EnableItem(id);
        else
            mMenu->DisableItem(id);
    }
}

void PROJEKTEXPLORER::BUILDLISTVIEWCOLUMNS()
{
    MyListView *list = ListView();
    list->setColumnCount(int(kColumns.size()));
    QTreeWidgetItem *header = list->headerItem();
    for (int column = 0; column < int(kColumns.size()); ++column) {
        const ListColumn &spec = kColumns[column];
        header->setText(column, QString::fromUtf16(spec.caption));
        header->setData(column, ProjektListItem::kColumnNameRole, QString::fromUtf16(spec.name));
        if (spec.right)
            header->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        list->setColumnWidth(column, characters(list, spec.width));
    }
    list->SaveCaption();
}

void PROJEKTEXPLORER::BUILDLISTVIEWITEMS(const QString &kind, const QString &folderText)
{
    DELETELISTVIEWITEMS();
    MyListView *list = ListView();
    list->RestoreCaption();
    // The entries go in at once, after they are all made.
    QList<QTreeWidgetItem *> entries;
    auto addEntry = [this, &entries](int image, ProjektListItem::Texts texts, qint64 recNo = 0) {
        entries.append(new ProjektListItem(std::move(texts), image, mLargeListImages.entryIcon(mListImages, image), recNo));
    };

    if (kv::equalsNoCase(kind, u"ROOT")) {
        if (!mServer)
            return;
        kv::recover([&] {
            const qint64 current = mServer->recNo();
            const NotificationPause quietTable(*mServer);
            DirExistsBatch ownFolders;
            DirExistsBatch &folderExists = mFolders ? *mFolders : ownFolders;
            const int drawings = mServer->fieldPosRequired(u"Z_PFAD");
            const int name = mServer->fieldPosRequired(u"P_NAME");
            const int lastWrite = mServer->fieldPosRequired(u"LASTWRITE");
            const int lastTime = mServer->fieldPosRequired(u"LASTTIME");
            for (mServer->goTop(); !mServer->isEof(); mServer->skip()) {
                if (mServer->isDeleted() || !folderExists(mServer->textAt(drawings)))
                    continue;
                addEntry(kProjectImage,
                         {mServer->textAt(name), QString(), kv::formatGermanDate(mServer->dateAt(lastWrite)),
                          mServer->textAt(lastTime)},
                         mServer->recNo());
            }
            mServer->goTo(current);
        });
        list->addTopLevelItems(entries);
        AUTOSIZE();
        // The projects have no size.
        if (list->topLevelItemCount() > 0)
            list->setColumnWidth(kSizeColumn, 0);
        return;
    }
    if (kv::equalsNoCase(kind, u"PROJEKT")) {
        list->setColumnWidth(kSizeColumn, characters(list, 20));
        return;
    }
    const ProjektFolder *folder = projektFolderOfText(folderText);
    if (!kv::equalsNoCase(kind, u"SUBITEM") || !folder || !mServer)
        return;
    const QString mask = folder->mask.isEmpty() ? storedFileMask(folder->text.toString()) : folder->mask.toString();
    const QString pattern = folderFilePattern(kv::resultOr(QString(), [&] { return mServer->FieldGetTrim(folder->field); }),
                                              mask);
    const QList<winpath::DirEntry> files = pattern.isEmpty() ? QList<winpath::DirEntry>() : MyDir(pattern);
    for (const winpath::DirEntry &file : files) {
        addEntry(folder->fileImage, {file.name, QString::number(file.size), kv::formatGermanDate(file.date),
                                     file.time.toString(QStringLiteral("HH:mm:ss"))});
    }
    list->addTopLevelItems(entries);
    // Every name shows whole: the columns fit what the list now holds.
    AUTOSIZE();
    if (!files.isEmpty())
        list->setColumnWidth(kSizeColumn, std::max(list->columnWidth(kSizeColumn), characters(list, 20)));
}

void PROJEKTEXPLORER::DELETELISTVIEWITEMS()
{
    mLVItem = nullptr;
    ListView()->clear();
}

void PROJEKTEXPLORER::AUTOSIZE()
{
    // The header stretches the last column over the rest.
    MyListView *list = ListView();
    for (int column = 0; column + 1 < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
}

void PROJEKTEXPLORER::PROJEKTOEFFNEN(const QVariant &page, const QVariant &file)
{
    // Projects open by name, as the shell opens them.
    if (mProjekt.isEmpty() || !mShell)
        return;
    mShell->DATEIPROJEKTBEARBEITEN(mProjekt, page.isValid() ? page.toString() : QStringLiteral("TAB_INFO"),
                                   file.toString());
}

void PROJEKTEXPLORER::PROJEKTLOESCHEN()
{
    const QString name = mProjekt.trimmed();
    if (name.isEmpty() || !mServer)
        return;
    const QScopedValueRollback busy(mBusy, true);
    if (mShell && mShell->ISOPENPROJEKT(kv::upper(name))) {
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Ein geöffnetes Projekt kann nicht gelöscht werden!"),
                                 .caption = QStringLiteral("Projekt löschen"),
                                 .icon = kv::MessageIcon::Warning});
        return;
    }
    const qint64 recNo = mServer->recNo();
    const QString question = QStringLiteral("Wollen Sie das Projekt ") + name + QStringLiteral(" wirklich löschen?");
    if (MYWARNING(this, QStringLiteral("Projekt löschen"), question).Show() != MYWARNING::kYes)
        return;
    kv::recover([&] {
        if (reportProjectDeletion(this, deleteProjectRecord(*mServer, recNo, name), name) && mShell)
            mShell->dropRecentProject(name);
    });
    BUILDTREEVIEWITEMS();
}

void PROJEKTEXPLORER::pollRegister()
{
    if (mBusy || !mShell || !mShell->PROJEKTCHANGED())
        return;
    // A change made while the rebuild runs sets the flag again for the next tick.
    mShell->PROJEKTCHANGED(false);
    const qint64 current = mServer ? mServer->recNo() : 0;
    OPENSERVER();
    if (mServer && current > 0)
        kv::recover([&] { mServer->goTo(current); });
    BUILDTREEVIEWITEMS();
}

void PROJEKTEXPLORER::MENUCOMMAND(const frame::MenuCommandEvent &event)
{
    QObject *target = kv::Dispatcher::hasCommand(this, event.name) ? static_cast<QObject *>(this) : mShell.data();
    frame::dispatchMenuCommand(target, event);
}

void PROJEKTEXPLORER::chooseTreeItem(ProjektTreeItem *item, bool clicked)
{
    if (!item)
        return;
    if (item->isProject()) {
        mProjekt = item->TextValue();
        if (mServer)
            kv::recover([&] { goToProjectRecord(*mServer, item->recNo(), mProjekt); });
        BUILDLISTVIEWITEMS(QStringLiteral("PROJEKT"));
        // The commands for a project follow the project chosen.
        if (clicked)
            enableProjectCommands(true);
        return;
    }
    if (item->isRoot()) {
        BUILDLISTVIEWITEMS(QStringLiteral("ROOT"));
        if (clicked) {
            mProjekt.clear();
            enableProjectCommands(false);
        }
        return;
    }
    ProjektTreeItem *project = ProjektTreeItem::of(item->parent());
    if (!project)
        return;
    mProjekt = project->TextValue();
    const bool found =
        mServer && kv::resultOr(false, [&] { return goToProjectRecord(*mServer, project->recNo(), mProjekt); });
    if (found)
        BUILDLISTVIEWITEMS(QStringLiteral("SUBITEM"), item->TextValue());
    else
        DELETELISTVIEWITEMS();
    if (clicked)
        enableProjectCommands(true);
}

void PROJEKTEXPLORER::enableProjectCommands(bool enabled)
{
    enableMenuItems({u"PROJEKTOEFFNEN", u"PROJEKTLOESCHEN", u"EXPORTCURRENTPROJECT"}, enabled);
}

// The menu of the item it is opened on: that item becomes the chosen one,
// and the commands for a project are there for a project or one of its
// folders, not for the root.
void PROJEKTEXPLORER::showContextMenu(QTreeWidgetItem *on, const QPoint &globalPosition)
{
    if (!mMenu)
        return;
    ProjektTreeItem *item = ProjektTreeItem::of(on ? on : TreeView()->currentItem());
    if (item) {
        if (TreeView()->currentItem() != item)
            TreeView()->setCurrentItem(item);
        chooseTreeItem(item, true);
    }
    mMenu->contextMenu()->popup(globalPosition);
}

void PROJEKTEXPLORER::showContextMenuBelowCurrentItem()
{
    // The platform may follow its context-menu key with a request of its own.
    if (!mMenu || mMenu->contextMenu()->isVisible())
        return;
    QTreeWidget *tree = TreeView();
    QTreeWidgetItem *current = tree->currentItem();
    const QRect place = current ? tree->visualItemRect(current) : QRect();
    showContextMenu(current, tree->viewport()->mapToGlobal(place.isValid() ? place.bottomLeft() : QPoint()));
}

// The item the keys work on: Enter opens a project or a folder's page, the
// context-menu key and Shift+F10 open the menu below it.
bool PROJEKTEXPLORER::treeKey(const QKeyEvent *key)
{
    QTreeWidget *tree = TreeView();
    QTreeWidgetItem *current = tree->currentItem();
    if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
        showContextMenuBelowCurrentItem();
        return true;
    }
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
    const ProjektTreeItem *item = ProjektTreeItem::of(current);
    if (!enter || !item || item->isRoot())
        return false;
    if (item->isProject())
        PROJEKTOEFFNEN();
    else if (const std::optional<QString> page = projektPageOfText(item->TextValue()))
        PROJEKTOEFFNEN(*page);
    return true;
}

// Enter on an entry of the list does what a double click on it does.
bool PROJEKTEXPLORER::listKey(const QKeyEvent *key)
{
    QTreeWidgetItem *current = ListView()->currentItem();
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() != Qt::NoModifier || !current)
        return false;
    ListViewMouseButtonDown(current, 0);
    // A project of the list of all projects refills the list (which forgets
    // the entry): the double click then meets no entry.
    ListViewMouseButtonDoubleClick(mLVItem, 0);
    return true;
}

void PROJEKTEXPLORER::TreeViewSelectionChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    MyExplorer::TreeViewSelectionChanged(current, previous);
    if (!current)
        return;
    chooseTreeItem(ProjektTreeItem::of(current), false);
    AUTOSIZE();
}

void PROJEKTEXPLORER::TreeViewMouseButtonDown(QTreeWidgetItem *item, int column)
{
    MyExplorer::TreeViewMouseButtonDown(item, column);
    chooseTreeItem(ProjektTreeItem::of(item), true);
}

void PROJEKTEXPLORER::TreeViewMouseButtonDoubleClick(QTreeWidgetItem *item, int column)
{
    const ProjektTreeItem *chosen = ProjektTreeItem::of(item);
    if (!chosen)
        return;
    const QString text = chosen->TextValue();
    MyExplorer::TreeViewMouseButtonDoubleClick(item, column);
    if (const std::optional<QString> page = projektPageOfText(text))
        PROJEKTOEFFNEN(*page);
}

void PROJEKTEXPLORER::TreeViewItemExpanded(QTreeWidgetItem *item)
{
    if (ProjektTreeItem *expanded = ProjektTreeItem::of(item)) {
        const int image = expanded->isExpanded() ? 1 : 2;
        expanded->setImages(image, image, mTreeImages);
    }
    MyExplorer::TreeViewItemExpanded(item);
}

void PROJEKTEXPLORER::ListViewMouseButtonDown(QTreeWidgetItem *item, int column)
{
    MyExplorer::ListViewMouseButtonDown(item, column);
    ProjektListItem *entry = ProjektListItem::of(item);
    if (!entry)
        return;
    mLVItem = entry;
    // A project of the list of all projects: the tree chooses it, which
    // refills the list. Files have no record.
    const qint64 recNo = entry->recNo();
    if (recNo <= 0 || !mServer)
        return;
    const qint64 current = mServer->recNo();
    if (!kv::resultOr(false, [&] { return goToProjectRecord(*mServer, recNo, entry->text(0)); })) {
        // Gone meanwhile: the current project stays.
        kv::recover([&] { mServer->goTo(current); });
        return;
    }
    QTreeWidgetItem *root = TreeView()->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i) {
        ProjektTreeItem *project = ProjektTreeItem::of(root->child(i));
        if (project && project->recNo() == recNo) {
            TreeView()->setCurrentItem(project);
            // Expanding by program is no user event, as in the window library.
            const QSignalBlocker quiet(TreeView());
            project->setExpanded(true);
            return;
        }
    }
}

void PROJEKTEXPLORER::ListViewMouseButtonDoubleClick(QTreeWidgetItem *item, int column)
{
    MyExplorer::ListViewMouseButtonDoubleClick(item, column);
    const ProjektTreeItem *selected = ProjektTreeItem::of(TreeView()->currentItem());
    const QString file = item ? item->text(0) : QString();
    if (const std::optional<QString> page = projektPageOfText(selected ? selected->TextValue() : QString()))
        PROJEKTOEFFNEN(*page, file);
    else
        PROJEKTOEFFNEN();
}

void PROJEKTEXPLORER::ListViewColumnClick(int column)
{
    MyExplorer::ListViewColumnClick(column);
    MyListView *list = ListView();
    mLVClicked = list->headerItem()->data(column, ProjektListItem::kColumnNameRole).toString();
    // The list's sort style alternates from what it was; the marker shows the
    // order the entries now stand in.
    mListSort = mListSort == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    list->sortItems(column, *mListSort);
    list->RestoreCaption();
    const QString marker = *mListSort == Qt::AscendingOrder ? QStringLiteral(" >") : QStringLiteral(" <");
    list->headerItem()->setText(column, list->headerItem()->text(column) + marker);
}

QSize PROJEKTEXPLORER::sizeHint() const
{
    return kv::DialogUnits(font()).size(420, 220);
}

void PROJEKTEXPLORER::showEvent(QShowEvent *event)
{
    MyExplorer::showEvent(event);
    // Centred once, in the shell's area where the shell placed it. At the
    // start the shell may still be growing to its maximised size: an area too
    // small for the window is followed until it first grows.
    if (mCentered)
        return;
    mCentered = true;
    Center();
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    QWidget *area = frame ? frame->parentWidget() : nullptr;
    if (area && !area->rect().contains(frame->geometry())) {
        mGrowingArea = area;
        area->installEventFilter(this);
    }
}

void PROJEKTEXPLORER::closeEvent(QCloseEvent *event)
{
    closeServer();
    mPoll.stop();
    if (mShell && mShell->NPROJEKTLADEN() == this)
        mShell->NPROJEKTLADEN(nullptr);
    MyExplorer::closeEvent(event);
}

bool PROJEKTEXPLORER::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == TreeView() || watched == TreeView()->viewport()) && event->type() == QEvent::ContextMenu) {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        if (request->reason() == QContextMenuEvent::Mouse)
            showContextMenu(TreeView()->itemAt(TreeView()->viewport()->mapFromGlobal(request->globalPos())),
                            request->globalPos());
        else
            showContextMenuBelowCurrentItem();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (watched == TreeView() && treeKey(static_cast<QKeyEvent *>(event)))
            return true;
        if (watched == ListView() && listKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    if (watched == ListView()->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick
            && !ListView()->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
            ListViewMouseButtonDoubleClick(nullptr, -1);
    } else if (watched == mGrowingArea && event->type() == QEvent::Resize) {
        // The shell's area has grown after the first show.
        watched->removeEventFilter(this);
        Center();
    }
    return MyExplorer::eventFilter(watched, event);
}
