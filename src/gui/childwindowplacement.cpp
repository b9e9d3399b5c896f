/*
 * Computes the rectangles for the shell's child windows: a tiling of the area, a cascade of
 * preferred sizes, and one window moved and shrunk into the area. The functions are pure geometry
 * with no shared state.
 */
#include "gui/childwindowplacement.h"

#include <QtMath>

#include <algorithm>

namespace frame {

QList<QRect> tiledRects(int count, const QRect &area)
{
    QList<QRect> tiles;
    if (count <= 0 || area.isEmpty())
        return tiles;
    const int columns = std::max(qCeil(qSqrt(qreal(count))), 1);
    // Rows round up: 5 windows in 3 columns give 2 rows, and 6 - 5 = 1 leaves one tall window in
    // the first column.
    const int rows = (count + columns - 1) / columns;
    // The first columns of the first row reach down over the missing windows of the last row.
    const int tall = rows * columns - count;
    // Each edge comes from its part index, not from adding widths, so rounding never accumulates
    // and the last edge lands on the area's end; a width of 100 in 3 parts gives edges 0, 33, 66
    // and 100.
    auto edge = [](int from, int length, int parts, int part) { return from + length * part / parts; };
    for (int column = 0; column < columns; ++column) {
        const int left = edge(area.left(), area.width(), columns, column);
        // Subtracting 1 from the next edge keeps neighbouring tiles from overlapping.
        const int right = edge(area.left(), area.width(), columns, column + 1) - 1;
        for (int row = 0; row < rows; ++row) {
            if (column < tall && row == rows - 1)
                continue; // taken by the window above, which is two rows tall
            // A tall window's bottom is taken from the row below its own.
            const int bottomRow = column < tall && row == rows - 2 ? row + 1 : row;
            const int top = edge(area.top(), area.height(), rows, row);
            const int bottom = edge(area.top(), area.height(), rows, bottomRow + 1) - 1;
            tiles.append(QRect(QPoint(left, top), QPoint(right, bottom)));
        }
    }
    // Row by row, as the eye reads them.
    std::stable_sort(tiles.begin(), tiles.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    return tiles;
}

QList<QRect> cascadedRects(const QList<QSize> &preferred, const QRect &area, int step)
{
    QList<QRect> places;
    int offset = 0;
    for (const QSize &size : preferred) {
        // The cascade restarts when the offset has used up more than half the width or height; in
        // a 400-wide area with step 30, the eighth window (offset 210, leaving 190 < 200) goes
        // back to the top left.
        if (area.width() - offset < area.width() / 2 || area.height() - offset < area.height() / 2)
            offset = 0;
        const QSize room(area.width() - offset, area.height() - offset);
        // Each size is cut to the room left from its offset and kept at least 1 by 1, so an empty
        // preferred size still gets a rectangle.
        places.append(QRect(area.topLeft() + QPoint(offset, offset), size.boundedTo(room).expandedTo(QSize(1, 1))));
        offset += step;
    }
    return places;
}

QRect keptInside(const QRect &window, const QRect &area)
{
    // The size is bounded first, so the moves below can always fit the window; once that is done,
    // the left and top checks only act on a window that started left of or above the area.
    QRect inside(window.topLeft(), window.size().boundedTo(area.size()));
    if (inside.right() > area.right())
        inside.moveRight(area.right());
    if (inside.bottom() > area.bottom())
        inside.moveBottom(area.bottom());
    if (inside.left() < area.left())
        inside.moveLeft(area.left());
    if (inside.top() < area.top())
        inside.moveTop(area.top());
    return inside;
}

} // namespace frame
