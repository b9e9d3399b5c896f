#pragma once

#include <functional>

namespace tables {

// Opens and closes the drawing-record table's server (dbZeichn), so that it
// prepares its table; the project window's subsystem installs it. None: nothing
// is prepared yet.
void setDrawingTablePreparation(std::function<void()> prepare);

} // namespace tables

// Prepares the drawing-record table before a project window uses it (the
// preparation installed above). Always true; errors have reached the error
// handler and go no further.
bool CHKZEICHNUNGSDB();
