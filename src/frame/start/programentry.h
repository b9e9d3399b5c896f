#pragma once

#include "frame/start/startenvironment.h"

namespace frame {

// The program's entry: creates the application object and, unless a
// registration switch ended the run, runs its start sequence and message
// loop; then stops the automation server. The caller has made the
// application (QApplication), the prefix and the work folder ready.
// Returns the process's exit code.
int runProgram(const StartEnvironment &environment);

} // namespace frame
