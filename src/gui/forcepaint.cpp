/*
 * Repaints the widget before returning it; a null window is passed through.
 */
#include "gui/forcepaint.h"

#include <QWidget>

QWidget *FORCEPAINT(QWidget *window)
{
    if (window)
        window->repaint();
    return window;
}
