#pragma once

class QWidget;

namespace frame {

// The variable that asks for the report below; the start benchmark sets it.
inline constexpr char kReportFirstPaintVariable[] = "KORVANEL_REPORT_FIRST_PAINT";

// When the environment variable KORVANEL_REPORT_FIRST_PAINT is set, writes the
// line "korvanel: first paint" to standard output when the window is painted
// for the first time; otherwise does nothing.
void reportFirstPaint(QWidget *window);

} // namespace frame
