#pragma once

#include <QString>

class Menu;

namespace frame {

// What choosing a menu item sends to the window that owns the menu.
struct MenuCommandEvent
{
    int id = 0;            // the item id
    QString name;          // the command symbol registered for it; empty when none is
    Menu *menu = nullptr;  // the menu the item belongs to
};

} // namespace frame
