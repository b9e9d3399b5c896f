/*
 * Builds a Qt menu tree, its actions and a tool bar from a flat MenuDefinition table, and sends
 * each chosen item to the owner as a menu command. The constructor walks the table once, keeping a
 * stack of open popups. Actions are indexed by id in mActions and popups in mPopupsById; the
 * lookup, enable, insert and tool bar code all read these. Each entry's label is also registered
 * with the Menu base, and label() searches those registrations for command symbols and status-tip
 * descriptions.
 */
#include "gui/commandmenu.h"

#include "gui/accelerator.h"
#include "gui/menudispatch.h"


#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace frame {

namespace {

constexpr QSize kButtonSize(16, 16);

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The entry's symbol, caption and description, converted from the table's UTF-8 strings.
HyperLabel labelOf(const MenuEntry &entry)
{
    return {text(entry.symbol), text(entry.caption), text(entry.description)};
}

} // namespace

CommandMenu::CommandMenu(QObject *owner, const MenuDefinition &definition)
    : Menu(owner)
    , mDefinition(definition)
    , mOwner(owner)
{
    // buildToolBar looks up the actions that build creates, so it must run second.
    build();
    buildToolBar();
}

CommandMenu::~CommandMenu()
{
    // The accelerator goes first, then the tool bar, then the top-level popups; nested popups are
    // their children and go with them.
    mAccelerator.reset();
    // The tool bar is made without a parent, so the menu deletes it; QPointer yields null if it is
    // already gone.
    delete mToolBar.data();
    for (const QPointer<QMenu> &popup : std::as_const(mOwnedPopups))
        delete popup.data();
}

void CommandMenu::build()
{
    auto *ownerWindow = qobject_cast<QWidget *>(mOwner.data());
    const std::optional<PictureStrip> pictures =
        mDefinition.pictures ? std::optional(mDefinition.pictures()) : std::nullopt;
    QList<QMenu *> open; // the popups entered and not yet ended
    for (const MenuEntry &entry : mDefinition.entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Popup: {
            // Top-level popups get the owner window as parent; nested ones are made by their
            // enclosing popup.
            QMenu *menu = open.isEmpty() ? new QMenu(text(entry.caption), ownerWindow)
                                         : open.last()->addMenu(text(entry.caption));
            if (open.isEmpty()) {
                // Only top-level popups go into mPopups for the menu bar and into mOwnedPopups for
                // deletion.
                mPopups.append(menu);
                mOwnedPopups.append(menu);
            }
            QAction *opener = menu->menuAction();
            // The popup's opener action is indexed under the popup's id, so EnableItem and
            // DisableItem reach popups too.
            opener->setData(entry.id);
            opener->setStatusTip(text(entry.description));
            opener->setEnabled(entry.enabled);
            mActions.insert(entry.id, opener);
            mPopupsById.insert(entry.id, menu);
            // Missing descriptions are filled in each time the popup is about to show.
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { showDescriptions(menu); });
            RegisterItem(entry.id, labelOf(entry));
            open.append(menu);
            break;
        }
        case MenuEntry::Kind::Item:
            Q_ASSERT(!open.isEmpty());
            addItem(open.last(), entry, pictures);
            RegisterItem(entry.id, labelOf(entry));
            break;
        case MenuEntry::Kind::Separator:
            Q_ASSERT(!open.isEmpty());
            open.last()->addSeparator();
            break;
        case MenuEntry::Kind::End:
            Q_ASSERT(!open.isEmpty());
            open.removeLast();
            break;
        }
    }
    // Every Popup must have been matched by an End.
    Q_ASSERT(open.isEmpty());
}

QAction *CommandMenu::newAction(int id, const QString &caption)
{
    auto *action = new QAction(caption, this);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { choose(id); });
    // Only the first action made for an id is indexed; a later one still sends its command, but
    // itemAction returns the first.
    if (!mActions.contains(id))
        mActions.insert(id, action);
    return action;
}

QAction *CommandMenu::addItem(QMenu *menu, const MenuEntry &entry, const std::optional<PictureStrip> &pictures)
{
    QAction *action = newAction(entry.id, text(entry.caption));
    action->setStatusTip(text(entry.description));
    action->setEnabled(entry.enabled);
    // Image 0 means no picture. The icon is there for the tool bar buttons, which share this
    // action.
    if (entry.image > 0 && pictures) {
        action->setIcon(QIcon(pictures->image(entry.image)));
        action->setIconVisibleInMenu(false); // the menus show captions only
        action->setToolTip(text(entry.tip));
    }
    menu->addAction(action);
    return action;
}

void CommandMenu::buildToolBar()
{
    if (mDefinition.toolBar.empty())
        return;
    auto *bar = new QToolBar;
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setIconSize(kButtonSize);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable(false);
    bar->setFloatable(false);
    for (const int id : mDefinition.toolBar) {
        // In the tool bar list, an id of 0 is a separator, and ids with no action are skipped.
        if (id == 0)
            bar->addSeparator();
        else if (QAction *action = mActions.value(id))
            bar->addAction(action);
    }
    mToolBar = bar;
}

void CommandMenu::setOwner(QObject *owner)
{
    mOwner = owner;
    // A new owner gets the accelerator attached to it.
    if (mAccelerator)
        mAccelerator->attach(qobject_cast<QWidget *>(owner), this);
}

QMenu *CommandMenu::popupMenu(int id) const
{
    return mPopupsById.value(id);
}

QAction *CommandMenu::itemAction(int id) const
{
    return mActions.value(id);
}

void CommandMenu::setAccelerator(std::unique_ptr<Accelerator> accelerator)
{
    mAccelerator = std::move(accelerator);
    if (mAccelerator)
        mAccelerator->attach(qobject_cast<QWidget *>(mOwner.data()), this);
}

QMenu *CommandMenu::windowListMenu() const
{
    return mPopupsById.value(mDefinition.windowListPopup);
}

bool CommandMenu::EnableItem(int id)
{
    QAction *action = itemAction(id);
    if (action)
        action->setEnabled(true);
    // The pointer converts to bool: true only when the id had an action.
    return action;
}

bool CommandMenu::DisableItem(int id)
{
    QAction *action = itemAction(id);
    if (action)
        action->setEnabled(false);
    return action;
}

bool CommandMenu::InsertItem(int id, const QString &caption, int beforeId)
{
    QAction *before = itemAction(beforeId);
    QMenu *menu = nullptr;
    if (before) {
        // The popup holding beforeId is the first QMenu among the objects the action is associated
        // with, so a tool bar that shows the action is passed over.
        for (QObject *user : before->associatedObjects()) {
            if ((menu = qobject_cast<QMenu *>(user)))
                break;
        }
    }
    if (!menu)
        return false;
    if (caption == u"---") {
        // The separator is an action owned by this menu, with the id in its data.
        auto *line = new QAction(this);
        line->setSeparator(true);
        line->setData(id);
        menu->insertAction(before, line);
        // Found by its id like any item (the recent projects' separator goes with them).
        mActions.insert(id, line);
    } else {
        menu->insertAction(before, newAction(id, caption));
    }
    return true;
}

bool CommandMenu::InsertItem(int id, const HyperLabel &label, int beforeId)
{
    // The caption is inserted first; the description then becomes the status tip of the action
    // found for the id.
    if (!InsertItem(id, label.Caption, beforeId))
        return false;
    if (QAction *action = itemAction(id))
        action->setStatusTip(label.Description);
    return true;
}

HyperLabel CommandMenu::label(int id) const
{
    // Items() lists the Menu base's registrations in order; the first match wins, so an id
    // registered twice keeps its first label.
    for (const MenuItemLabel &item : Items()) {
        if (item.id == id)
            return item.label;
    }
    return {};
}

void CommandMenu::showDescriptions(QMenu *menu)
{
    // Items inserted after construction get their description when registered.
    for (QAction *action : menu->actions()) {
        const int id = action->data().toInt();
        // Entries with id 0, separators and actions that already have a tip are left as they are.
        if (id != 0 && !action->isSeparator() && action->statusTip().isEmpty())
            action->setStatusTip(label(id).Description);
    }
}

void CommandMenu::fillMenuBar(QMenuBar *bar) const
{
    bar->clear();
    // The bar is given the QMenu objects this menu owns and deletes later.
    for (QMenu *popup : mPopups)
        bar->addMenu(popup);
}

void CommandMenu::choose(int id)
{
    // The command carries the id, the symbol registered for it (empty when there is none) and this
    // menu as sender; the owner may be null.
    sendMenuCommand(mOwner.data(), {id, label(id).NameSym, this});
}

void CommandMenu::chooseIfEnabled(int id)
{
    const QAction *action = itemAction(id);
    // An id with no action, or a disabled one, sends nothing.
    if (action && action->isEnabled())
        choose(id);
}

} // namespace frame
