/*
 * Finds the id by comparing the symbol, ignoring case, against each item label's NameSym; the
 * first match wins.
 */
#include "gui/menugetid.h"

#include "gui/menu.h"
#include "platform/text/lettercase.h"

int MENUGETID(const Menu *menu, QStringView symbol)
{
    if (!menu)
        return 0;
    for (const MenuItemLabel &item : menu->Items()) {
        if (kv::equalsNoCase(item.label.NameSym, symbol))
            return item.id;
    }
    return 0;
}
