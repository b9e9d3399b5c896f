#pragma once

namespace app {

// Makes the windows that sit above the frame known by their class name, so
// that the shell and its menus open them (and the pages of the
// object-management window, which it creates by class name). The program and the tools that list
// its menu commands call this one function.
void registerWindowClassesAboveFrame();

} // namespace app
