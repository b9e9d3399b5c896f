#pragma once

class QString;
class QWidget;

namespace frame {

// What the shell asks of the object-management window, which it creates by
// its class name "WDTAOBJVERW" (the catalogue's window sits above the frame).
class ObjectManagementWindow
{
public:
    virtual ~ObjectManagementWindow() = default;

    // Makes the designation with the given key current; returns the window.
    virtual QWidget *SELECTOBJECT(const QString &code) = 0;
};

} // namespace frame
