#pragma once

class QWidget;

// Whether the control's own window is enabled: its own flag, whatever its
// parents say (a control inside a disabled page still counts as enabled).
// False for no control.
bool ISENABLED(const QWidget *control);
