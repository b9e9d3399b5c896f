/*
 * Starts the program on the temporary prefix with its activation folder under "services" in the
 * prefix and without serving on the session bus. It gives the application a message loop that
 * shows the shell at the requested size, closes the open-project dialog, runs body and closes the
 * shell. Everything happens inside START.
 */
#include "shellpreview.h"

#include "tempprefix.h"

#include "gui/closewindow.h"
#include "frame/myshellwindow.h"
#include "frame/start/kor2000.h"

namespace testsupport {

void runShellPreview(const TempPrefix &prefix, QSize size, const std::function<void(MYSHELLWINDOW &)> &body)
{
    frame::StartEnvironment environment;
    environment.programPath = QStringLiteral("/opt/korvanel/bin/korvanel");
    environment.activationFolder = prefix.path() + QStringLiteral("/services");
    environment.serveOnBus = false;
    KOR2000 application(environment);
    application.setMessageLoop([&] {
        MYSHELLWINDOW *shell = application.APPLICATIONWINDOW();
        shell->showNormal();
        shell->resize(size);
        frame::closeWindow(shell->NPROJEKTLADEN());
        body(*shell);
        shell->close();
    });
    application.START();
}

} // namespace testsupport
