#pragma once

#include <functional>

class QWidget;

namespace frame {

// The variable that asks for the report below; the start benchmark sets it.
inline constexpr char kReportFirstPaintVariable[] = "KORVANEL_REPORT_FIRST_PAINT";

// When the environment variable KORVANEL_REPORT_FIRST_PAINT is set, writes the
// line ("korvanel: first paint" unless told) to standard output when the
// window is painted for the first time, followed by the process's peak memory
// and processor time at that moment (" peak_kib=<n> cpu_ms=<n>"); otherwise
// does nothing.
void reportFirstPaint(QWidget *window, const char *line = "korvanel: first paint");

// Runs the action once, in the event loop right after the window's first
// paint: what can wait (a fill that grows with the data) waits until the
// window is on the screen. Nothing runs when the window goes before.
void afterFirstPaint(QWidget *window, std::function<void()> action);

} // namespace frame
