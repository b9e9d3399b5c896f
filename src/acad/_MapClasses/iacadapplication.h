#pragma once

#include "platform/automation/automationref.h"

#include <QString>
#include <QVariant>

// The automation wrapper of the CAD system's application interface: it makes
// (or attaches, as create-object does for a running server) the application
// object of a ProgID and reaches the members the map application class uses.
// Every failing call raises through the error handler in force.
class IACADAPPLICATION
{
public:
    // Makes the application object of the ProgID (compared without case).
    void create(const QString &progId);

    // The options, with their ActiveProfile.
    kv::AutomationRef Preferences() const;

    // The drawing being worked on, with its GetVariable.
    kv::AutomationRef ActiveDocument() const;

    // The title of the main window.
    QString Caption() const;

    // Ends the CAD system; what its Quit returns.
    QVariant Quit() const;

private:
    kv::AutomationRef mObject;
};
