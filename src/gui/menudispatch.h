#pragma once

#include "gui/menucommandevent.h"

class QObject;
class QWidget;

namespace frame {

// Sends a chosen command to the window that owns the menu: to its MENUCOMMAND
// when it is a MenuCommandTarget, else straight to dispatchMenuCommand.
void sendMenuCommand(QObject *owner, const MenuCommandEvent &event);

// The window library's dispatch of a menu command by its symbol: the owner's
// member of that name runs (a member tagged for the dispatcher); else a window
// class of that name (WindowClasses) is created with the owner and shown; else
// nothing happens. An error the command raises has gone to the error handler
// and ends here, so that nothing crosses the event loop. True when a member
// ran or a window was opened.
bool dispatchMenuCommand(QObject *owner, const MenuCommandEvent &event);

// Shows a window that a command created for its owner: a dialog of the
// maker's library by its own Show, a child window of an owner that hosts them
// (ChildWindowHost: the shell) in the owner's MDI area, any other window as it is.
void showCreatedWindow(QObject *owner, QWidget *window);

} // namespace frame
