#include "gui/windowcentering.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace kv {

void centerWindow(QWidget *window)
{
    if (!window)
        return;
    // The contents of an MDI child moves with its frame.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        window = frame;

    QRect area;
    if (!window->isWindow()) {
        area = window->parentWidget()->rect();
    } else if (QWidget *owner = window->parentWidget()) {
        area = owner->window()->frameGeometry();
    } else {
        QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    const QSize size = window->isWindow() ? window->frameGeometry().size() : window->size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace kv
