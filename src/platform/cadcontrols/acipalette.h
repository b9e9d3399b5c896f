#pragma once

#include <QColor>
#include <QString>

namespace cadcontrols {

// The colour numbers of the CAD system's colour index that stand for no colour
// of their own: the colour of the enclosing block and that of the layer.
inline constexpr int kByBlock = 0;
inline constexpr int kByLayer = 256;

// Whether a number is a colour number at all: 0 to 256.
bool isAciIndex(int index);

// The screen colour of a colour number 1 to 255; black for the logical colours
// and anything else.
QColor aciColor(int index);

// How a colour number is named to the user: "VonBlock", "VonLayer", "Farbe 7".
QString aciText(int index);

} // namespace cadcontrols
