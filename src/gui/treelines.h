#pragma once

class QTreeView;

namespace kv {

// Gives a tree view the look of the platform's tree control with lines and
// buttons: dotted lines from each item to its parent, also at the top level,
// and a plus or minus box on every item with children. The rest of the view
// keeps the application's style.
void showTreeLines(QTreeView *tree);

} // namespace kv
