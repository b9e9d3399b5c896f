#pragma once

namespace cadsim {

// The CAD system's release: the 2000 family (release 15) or release 14, whose
// commands travel over DDE and whose preferences have no Files object.
enum class Release { R15, R14 };

} // namespace cadsim
