#pragma once

#include "gui/menudefinition.h"

#include "gui/menu.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QToolBar>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;

namespace frame {

class Accelerator;

// A menu of the window library built from its table (MenuDefinition): its
// popups and items, each registered under its id with its label record in
// menu order (Items()), its tool bar, whose buttons are the items' own actions
// (so a disabled item's button is disabled too), and optionally its
// accelerator table. Choosing an item, by mouse, key or button, sends the menu
// command with the item's registered symbol to the menu's owner.
//
// The menu is a child of its owner and goes with it; a menu made without an
// owner (a context menu) belongs to its creator.
class CommandMenu : public Menu
{
    Q_OBJECT

public:
    // Builds the menu from its table for an owner window (none: a context menu
    // whose commands go to the owner set later).
    CommandMenu(QObject *owner, const MenuDefinition &definition);
    ~CommandMenu() override;

    // The table the menu was built from.
    const MenuDefinition &definition() const { return mDefinition; }

    // The window its commands go to.
    QObject *owner() const { return mOwner.data(); }
    void setOwner(QObject *owner);

    // The popups of the top level, left to right (a context menu has one).
    const QList<QMenu *> &popups() const { return mPopups; }

    // A popup by id, nested ones included; null when there is none.
    QMenu *popupMenu(int id) const;

    // The action of an item, or of a popup (the entry that opens it), by id; null when none.
    QAction *itemAction(int id) const;

    // The tool bar; null when the menu has none.
    QToolBar *ToolBar() const { return mToolBar.data(); }

    // The accelerator table; null when the menu has none.
    Accelerator *accelerator() const { return mAccelerator.get(); }

    // Assigns the accelerator table; it works in the owner window from now on.
    void setAccelerator(std::unique_ptr<Accelerator> accelerator);

    // The popup to which the window library appends the open child windows; null when none.
    QMenu *windowListMenu() const;

    // Enables or disables an item or a popup by id; false (and no change) for an
    // id no entry has, 0 included.
    bool EnableItem(int id);
    bool DisableItem(int id);

    // Inserts an item before the item beforeId, in that item's popup; the
    // caption "---" inserts a separator. The item's command symbol is what
    // RegisterItem registers for its id. False when beforeId is no item.
    bool InsertItem(int id, const QString &caption, int beforeId);
    bool InsertItem(int id, const HyperLabel &label, int beforeId);

    // The label first registered for an id; empty when none is.
    HyperLabel label(int id) const;

    // Shows the popups in a menu bar, in place of what it showed.
    void fillMenuBar(QMenuBar *bar) const;

    // Sends the menu command of an item to the owner, as choosing it does.
    void choose(int id);

    // As choose(), when the item is enabled (an accelerator key).
    void chooseIfEnabled(int id);

private:
    void build();
    QAction *addItem(QMenu *menu, const MenuEntry &entry, const std::optional<PictureStrip> &pictures);
    void buildToolBar();
    void showDescriptions(QMenu *menu);
    QAction *newAction(int id, const QString &caption);

    MenuDefinition mDefinition;
    QPointer<QObject> mOwner;
    QList<QMenu *> mPopups;
    QList<QPointer<QMenu>> mOwnedPopups;  // deleted with the menu
    QHash<int, QAction *> mActions;       // id -> the item's action or the popup's entry
    QHash<int, QMenu *> mPopupsById;
    QPointer<QToolBar> mToolBar;
    std::unique_ptr<Accelerator> mAccelerator;
};

} // namespace frame
