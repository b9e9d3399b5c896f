#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace frame {

// Where the shell puts its child windows: always inside its area, whatever
// the windows' own minimum sizes ask (a window smaller than its content shows
// part of it, as on Windows), so that no arrangement grows the shell.

// The tiles of count windows in the area: as many columns as the square root
// of the count rounded up, rows of equal height; when the last row is short,
// the windows of the first columns take two rows.
QList<QRect> tiledRects(int count, const QRect &area);

// The cascaded places of windows of their preferred sizes, in stacking order
// (the last on top): each a step right of and below the one before, each no
// larger than the area leaves it from there; when that would leave less than
// half the area, the cascade starts again at the top left.
QList<QRect> cascadedRects(const QList<QSize> &preferred, const QRect &area, int step);

// A window's place moved and, where it must be, shrunk into the area.
QRect keptInside(const QRect &window, const QRect &area);

} // namespace frame
