#pragma once

#include "gui/commandmenu.h"

// The menu of the plain data windows with its tool bar: close, the record
// commands, navigation, the drawing command and the two views. No accelerator
// table and no window list.
class STANDARDSHELLMENU : public frame::CommandMenu
{
    Q_OBJECT

public:
    // The menu for its owner, the data window.
    explicit STANDARDSHELLMENU(QObject *owner = nullptr);

    // The table the menu is built from.
    static const frame::MenuDefinition &table();
};
