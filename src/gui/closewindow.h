#pragma once

class QWidget;

namespace frame {

// Sends a window the close message and returns when it has handled it; a
// child window of the shell closes with its frame.
void closeWindow(QWidget *window);

} // namespace frame
