#pragma once

#include "gui/commandmenu.h"

class QMenu;

// The context menu of the file lists of the project window's pages: open,
// new, delete, the four views and the drawing import. Its commands go by name
// to the page that owns the list (its owner); a command the page does not
// have does nothing. Made without an owner; the page sets itself as owner
// when it attaches the menu to its list.
class PM_MENU : public frame::CommandMenu
{
    Q_OBJECT

public:
    // The menu, its commands going to the page (none: set later).
    explicit PM_MENU(QObject *page = nullptr);

    // The popup that shows as the context menu.
    QMenu *contextMenu() const { return popups().value(0); }

    // The table the menu is built from.
    static const frame::MenuDefinition &table();
};
