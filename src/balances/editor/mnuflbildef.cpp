#include "balances/editor/mnuflbildef.h"

using namespace frame;

namespace {

constexpr MenuEntry kEntries[] = {
    popup(39402, "_X", "x"),
        item(MNUFLBILDEF::kNewGroup, "NEUEGRUPPE", "&Neue Gruppe"),
        separator(),
        item(MNUFLBILDEF::kDelete, "DELETEELEM", "&Löschen"),
    end(),
};

} // namespace

MNUFLBILDEF::MNUFLBILDEF(QObject *owner)
    : CommandMenu(owner, table())
{
}

const MenuDefinition &MNUFLBILDEF::table()
{
    static const MenuDefinition definition{kEntries};
    return definition;
}
