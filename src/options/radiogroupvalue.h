#pragma once

#include <QString>

class QButtonGroup;

namespace options {

// The value of a page's radio-button group: the id of its checked button as
// text ("0", "1", ...), empty while none is checked.
QString radioGroupValue(const QButtonGroup &group);

// Checks the button whose id reads as the value; a value no button has
// changes nothing.
void setRadioGroupValue(QButtonGroup &group, const QString &value);

} // namespace options
