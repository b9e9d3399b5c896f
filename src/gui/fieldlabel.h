#pragma once

#include <QString>
#include <QStringView>

class QWidget;

namespace kv {

// What a window calls a table field: the text of the label beside the control
// bound to it (objectName = field name), so that a message names the field as
// the user sees it. Tried in turn: the label next to it on its line, to the left,
// a label that names the control as its buddy, a label right above it, the
// group box framing it, a check box's own text. Mnemonics and a closing colon
// are dropped; empty when the window has no control or no label for the field.
QString fieldLabel(const QWidget *window, QStringView field);

} // namespace kv
