/*
 * Declares the key tree's context menu as a constant entry table: one popup with the item commands
 * and separators between them. CommandMenu builds the menu from that table.
 */
#include "catalogue/window/mnuobjverw.h"

using namespace frame;

namespace {

constexpr MenuEntry kEntries[] = {
    popup(20030, "_X", "x"),
        item(20031, "PBCOPY", "&Kopieren..."),
        item(20032, "PBLOESCHEN", "&Löschen..."),
        item(20033, "PBDRAW", "&Zeichnen..."),
        separator(),
        item(20035, "PBEXPORT", "&Exportieren"),
        item(20036, "PBIMPORT", "&Importieren"),
        separator(),
        item(20038, "PBNEU", "&Neu..."),
    end(),
};

} // namespace

MNUOBJVERW::MNUOBJVERW(QObject *owner)
    : CommandMenu(owner, table())
{
}

const MenuDefinition &MNUOBJVERW::table()
{
    // The definition is built once and shared by every menu instance.
    static const MenuDefinition definition{kEntries};
    return definition;
}
