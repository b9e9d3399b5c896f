#include "settings/isenabled.h"

#include <QWidget>

bool ISENABLED(const QWidget *control)
{
    // setEnabled(false) marks the widget itself with WA_ForceDisabled; WA_Disabled
    // is also set on every child of a disabled parent.
    return control && !control->testAttribute(Qt::WA_ForceDisabled);
}
