#pragma once

#include <QSize>

#include <functional>

class MYSHELLWINDOW;

namespace testsupport {

class TempPrefix;

// Starts the program on the temporary prefix, off the session bus, and runs
// body once its shell shows at the given size with the open-project dialog
// closed; the shell closes afterwards. The part every window preview shares.
void runShellPreview(const TempPrefix &prefix, QSize size, const std::function<void(MYSHELLWINDOW &)> &body);

} // namespace testsupport
