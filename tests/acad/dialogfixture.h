#pragma once

#include "acadfixture.h"

#include "platform/cadcontrols/controlregistration.h"

#include <functional>

class MyDialogWindow;

// The bridge's dialogs as the program runs them: the bridge's fixture with our
// CAD controls registered under their ProgIDs, the program's error handler in
// force, and a scripted UI that fails the test on a box or chooser it was not
// told about.
class AcadDialogTest : public AcadTest
{
protected:
    AcadDialogTest();

    // Shows a modal dialog and runs the action once it is on screen; the action
    // must end it. Returns what Show() returns.
    static int showWith(MyDialogWindow &dialog, const std::function<void()> &action);

    kv::ErrorHandlerScope programHandler;
    cadcontrols::ControlRegistration controls;
};
