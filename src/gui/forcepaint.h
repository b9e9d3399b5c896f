#pragma once

class QWidget;

// Paints what is invalid of the window at once instead of at the next turn of
// the event loop. Returns the window.
QWidget *FORCEPAINT(QWidget *window);
