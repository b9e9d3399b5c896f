#pragma once

class QMdiSubWindow;
class QWidget;

namespace frame {

// A window that shows the windows its commands open as child windows in an
// area of its own (the shell); the menu dispatch hands them to it.
class ChildWindowHost
{
public:
    virtual ~ChildWindowHost() = default;

    // Shows a window as a child window and returns its frame.
    virtual QMdiSubWindow *addChildWindow(QWidget *window) = 0;
};

} // namespace frame
