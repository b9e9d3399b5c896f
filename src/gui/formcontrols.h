#pragma once

#include <QList>

class QWidget;

namespace frame {

// The controls of a form, in the order the form created them: what
// ENABLECONTROLS, DISABLECONTROLS and ALLCONTROLSDISABLED work on. Fixed once:
//  - every widget inside the form counts, fixed texts and group boxes included,
//    hidden ones too;
//  - plain QWidget and QFrame panels and scroll areas only hold controls: they
//    do not count, their contents do;
//  - a control's own parts (a combo box's edit, a list's scroll bars) do not
//    count, except the controls inside a group box;
//  - nested data windows (the pages of a tab control), windows of their own
//    and the form's browse view are not the form's controls.
QList<QWidget *> formControls(const QWidget *form);

// Marks a widget that belongs to a window's own machinery, not to its form.
void setNotAControl(QWidget *widget);

} // namespace frame
