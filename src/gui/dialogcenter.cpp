/*
 * Centres a dialog on its own screen, or on the primary screen when it has none.
 */
#include "gui/dialogcenter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace frame {

QPoint centeredOrigin(QSize dialog, const QRect &desktop)
{
    const int right = desktop.x() + desktop.width();
    const int bottom = desktop.y() + desktop.height();
    // The desktop's right and bottom edges are halved after the dialog's size is taken off; for a
    // desktop at x 0 that is 1920 wide and a dialog 400 wide, x is (1920 - 400) >> 1 = 760.
    return {(right - dialog.width()) >> 1, (bottom - dialog.height()) >> 1};
}

} // namespace frame

bool CENTER(QWidget *dialog)
{
    QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (screen)
        dialog->move(frame::centeredOrigin(dialog->frameGeometry().size(), screen->geometry()));
    // Reports true even when no screen was found and the dialog stayed where it was.
    return true;
}
