/*
 * Reads and sets a radio group's value as the id of its checked button, with 0 standing for no
 * button pressed.
 */
#include "gui/buttongroupvalue.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace kv {

int buttonGroupValue(const QButtonGroup *group)
{
    // checkedId gives -1 while no button is checked, and qMax turns that into 0.
    return qMax(group->checkedId(), 0);
}

void setButtonGroupValue(QButtonGroup *group, int value)
{
    if (QAbstractButton *button = group->button(value)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while every button is cleared, then restored.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

} // namespace kv
