/*
 * Builds the context menu from one table: the constructor gives CommandMenu the page and table(),
 * which makes the definition once, on first use and returns that same object afterwards.
 */
#include "projects/pm_menu.h"

using namespace frame;

namespace {

// Each item gives an id, the command name sent to the page and its caption; popup and end bracket
// a submenu.
constexpr MenuEntry kEntries[] = {
    popup(1430, "_X", "X"),
        item(1431, "PB_BEARBEITEN", "Ö&ffnen"),
        separator(),
        item(1433, "PB_NEU", "&Neu..."),
        separator(),
        item(1435, "PB_LOESCHEN", "&Löschen..."),
        separator(),
        popup(1437, "_ANSICHT", "&Ansicht"),
            item(1438, "VIEWICONS", "&Große Symbole"),
            item(1439, "VIEWSMALLICONS", "&Kleine Symbole"),
            item(1440, "VIEWLIST", "&Liste"),
            item(1441, "VIEWDETAIL", "&Details"),
        end(),
        separator(),
        item(1443, "LOADDWG", "Zeichnung &importieren..."),
    end(),
};

} // namespace

PM_MENU::PM_MENU(QObject *page)
    : CommandMenu(page, table())
{
}

const MenuDefinition &PM_MENU::table()
{
    static const MenuDefinition definition{kEntries};
    return definition;
}
