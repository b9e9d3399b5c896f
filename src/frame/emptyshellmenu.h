#pragma once

#include "gui/accelerator.h"
#include "gui/commandmenu.h"

// The main menu of the shell window, with its tool bar of thirteen buttons
// and its accelerator table; the popup "&Anwendungen" is disabled for good.
class EMPTYSHELLMENU : public frame::CommandMenu
{
    Q_OBJECT

public:
    // The menu for its owner, the shell window.
    explicit EMPTYSHELLMENU(QObject *owner = nullptr);

    // The table the menu is built from.
    static const frame::MenuDefinition &table();
};

// The accelerator keys of the main menu, from the same table: Ctrl+P, Ctrl+N,
// Ctrl+L, Ctrl+F4, Alt+F4, Ctrl+O and Ctrl+X.
class EMPTYSHELLMENU_ACCELERATOR : public frame::Accelerator
{
    Q_OBJECT

public:
    explicit EMPTYSHELLMENU_ACCELERATOR(const EMPTYSHELLMENU &menu);
};
