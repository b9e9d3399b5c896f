#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace frame {

// Where a dialog of the size stands centred on a desktop rectangle, as the
// window library computes it: ((right - width) >> 1, (bottom - height) >> 1)
// with the desktop's right and bottom edges exclusive, shifted arithmetically
// (an odd difference rounds down, a negative one stays negative).
QPoint centeredOrigin(QSize dialog, const QRect &desktop);

} // namespace frame

// Moves the dialog to the centre of the desktop, size and stacking unchanged.
// Returns true.
bool CENTER(QWidget *dialog);
