#pragma once

#include "gui/commandmenu.h"

class QMenu;

// The context menu of the object-management window's key tree: copy, delete,
// draw, export, import and new; each item runs the window's method of its
// symbol. Made for the window, which owns it.
class MNUOBJVERW : public frame::CommandMenu
{
    Q_OBJECT

public:
    explicit MNUOBJVERW(QObject *owner = nullptr);

    // The popup that shows as the context menu.
    QMenu *contextMenu() const { return popups().value(0); }

    // The table the menu is built from.
    static const frame::MenuDefinition &table();
};
