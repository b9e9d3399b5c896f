#pragma once

// Shows the CAD system's main window maximised and brings it to the front;
// nothing when no such window is found.
void ACADSHOW();
