#include "frame/mnuexplfstop.h"

using namespace frame;

namespace {

constexpr MenuEntry kEntries[] = {
    popup(10451, "_X", "X"),
        item(10452, "AUSBLENDEN", "&Ausblenden"),
        separator(),
        item(10454, "ACADCMD", "&Zeichnen"),
        separator(),
        item(10456, "SHOWOBJEKTVERWALTUNG", "&Objektverwaltung..."),
    end(),
};

} // namespace

MNUEXPLFSTOP::MNUEXPLFSTOP()
    : CommandMenu(nullptr, table())
{
}

const MenuDefinition &MNUEXPLFSTOP::table()
{
    static const MenuDefinition definition{kEntries};
    return definition;
}
