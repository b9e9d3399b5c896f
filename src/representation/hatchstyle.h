#pragma once

#include <QString>
#include <QStringView>

namespace representation {

// The hatch style a pattern-name field carries after the name: how islands
// inside the area are hatched.
enum class HatchStyle { None, Ignore, Outer, Normal };

// The style of a black-and-white name: the first of ",I", ",A", ",N", ",_I",
// ",_O", ",_N" (in that order, without regard to case) that the text holds
// anywhere; None when it holds none. The forms without "_" are older records'.
HatchStyle blackWhiteStyle(QStringView name);

// The style of a colour name, by the three forms with "_" only.
HatchStyle colourStyle(QStringView name);

// The suffix the page writes for a style: ",_I", ",_O" or ",_N"; empty for None.
QString styleSuffix(HatchStyle style);

// The name with a new style: the text before its first comma, trailing blanks
// off, followed by the style's suffix.
QString withStyle(const QString &name, HatchStyle style);

} // namespace representation
