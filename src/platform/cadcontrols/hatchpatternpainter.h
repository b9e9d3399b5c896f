#pragma once

#include "platform/cadcontrols/hatchpatternfile.h"

#include <QRectF>

class QPainter;

namespace cadcontrols {

// Bounds on the work of one picture, so that a pattern whose spacing or
// dashes are zero or tiny on the screen ends at once.
namespace hatchpaintlimits {
inline constexpr int kLinesPerFamily = 2048;
inline constexpr int kSegmentsPerPaint = 100000;
} // namespace hatchpaintlimits

// The work one picture took: the lines visited, and the segments walked on
// them (each dash, gap and dot, and each line drawn whole).
struct HatchPaintCount
{
    int lines = 0;
    int segments = 0;
};

// Paints a pattern into an area: black antialiased 1-pixel lines, each
// family's parallels clipped to the area, the dashes walked from the family's
// base point, the pattern's origin at the lower left corner; scaled so that
// the largest repeat (a spacing or a dash cycle) spans about an eighth of the
// area. The pattern "SOLID" fills the area.
HatchPaintCount paintHatchPattern(QPainter &painter, const QRectF &area, const HatchPattern &pattern);

} // namespace cadcontrols
