#pragma once

class QWidget;

namespace kv {

// Centres a window: a top-level one over its owner's window, or over the
// available screen when it has none; a child window (an MDI child included)
// inside its parent's area.
void centerWindow(QWidget *window);

} // namespace kv
