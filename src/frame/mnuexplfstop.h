#pragma once

#include "gui/commandmenu.h"

class QMenu;

// The context menu of the designation explorer's tree: hide the explorer,
// draw the selected designation, and an entry that does nothing. Made
// without an owner; the explorer sets itself as owner when it takes it.
class MNUEXPLFSTOP : public frame::CommandMenu
{
    Q_OBJECT

public:
    MNUEXPLFSTOP();

    // The popup that shows as the context menu.
    QMenu *contextMenu() const { return popups().value(0); }

    // The table the menu is built from.
    static const frame::MenuDefinition &table();
};
