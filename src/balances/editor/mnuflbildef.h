#pragma once

#include "gui/commandmenu.h"

class QMenu;

// The context menu of the schema editor's tree: "&Neue Gruppe" (39403, enabled
// by the window while a group is selected), a separator and "&Löschen"
// (39405); each item runs the window's method of its symbol.
class MNUFLBILDEF : public frame::CommandMenu
{
    Q_OBJECT

public:
    // The item numbers.
    static constexpr int kNewGroup = 39403;
    static constexpr int kDelete = 39405;

    explicit MNUFLBILDEF(QObject *owner = nullptr);

    // The popup that shows as the context menu.
    QMenu *contextMenu() const { return popups().value(0); }

    // The table the menu is built from.
    static const frame::MenuDefinition &table();
};
