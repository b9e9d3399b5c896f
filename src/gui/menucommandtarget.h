#pragma once

#include "gui/menucommandevent.h"

namespace frame {

// A window that receives the commands of its menu itself (the shell and the
// data windows); a window without it gets the plain dispatch by symbol.
class MenuCommandTarget
{
public:
    virtual ~MenuCommandTarget() = default;

    // Handles a chosen command; the windows pass it on to dispatchMenuCommand.
    virtual void MENUCOMMAND(const MenuCommandEvent &event) = 0;
};

} // namespace frame
