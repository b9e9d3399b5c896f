#pragma once

#include <QStringView>

class Menu;

// The id of the first registered item of the menu whose label carries the
// command symbol (case ignored); 0 when none does or there is no menu.
// Popups are registered too, so their symbols are found as well.
int MENUGETID(const Menu *menu, QStringView symbol);
