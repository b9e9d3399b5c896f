#pragma once

#include "../exit/exitfixture.h"

#include <QString>

// The exit fixture's shell with the folders of a running program: the work
// folder as given in mixed case, its upper-case form and its siblings.
class ShellCommandsTest : public ExitTest
{
protected:
    ShellCommandsTest();
    ~ShellCommandsTest() override;

    // Runs a command of the shell as the menu dispatch does, for the commands
    // no enabled menu item reaches.
    void dispatch(const char *symbol);

    // The work folder as the globals keep it, and its SYS folder.
    static const QString kWork;
    static const QString kSys;
};
