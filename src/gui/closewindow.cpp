/*
 * Closes a window, going through its MDI frame when it sits in one.
 */
#include "gui/closewindow.h"

#include <QMdiSubWindow>

namespace frame {

void closeWindow(QWidget *window)
{
    if (!window)
        return;
    // A widget inside a QMdiSubWindow is closed through its frame, so the frame closes with it.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

} // namespace frame
