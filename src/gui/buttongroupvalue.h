#pragma once

class QButtonGroup;

namespace kv {

// The value of a radio group: the number of its pressed button; 0 while none is pressed.
int buttonGroupValue(const QButtonGroup *group);

// Presses the button of a value; a value no button has leaves none pressed.
void setButtonGroupValue(QButtonGroup *group, int value);

} // namespace kv
