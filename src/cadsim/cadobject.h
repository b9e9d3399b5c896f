#pragma once

#include "platform/automation/automationobject.h"

#include <QString>

namespace cadsim {

class AcadApplication;
class CadSystem;

// Base of the simulated CAD system's automation objects. Every call reaches the
// system first, which records it in the journal and refuses it while the system is
// busy or set to fail. All objects of a running instance are children of its
// application object, so quitting cuts off every old reference at once.
class CadObject : public kv::AutomationObject
{
    Q_OBJECT

public:
    // An object of the instance; its QObject parent is the given one.
    CadObject(AcadApplication *application, QObject *parent);

    // The application object of the instance.
    AcadApplication *application() const { return mApplication; }

    // The simulation the instance belongs to.
    CadSystem *system() const;

    // The class name a client sees in messages ("AcadDocument").
    QString className() const;

    // The text in an argument; raises ArgumentType for another value.
    static QString textArgument(const QVariant &value, const QString &member);

    // The position from 0 in an Item argument; raises ArgumentType for a value that
    // is no number and NotFound for a position outside 0 to count - 1.
    static int positionArgument(const QVariant &index, qsizetype count);

protected:
    void screenCall(const kv::AutomationCall &call) override;

    // For the application object itself, which is its own application.
    void setApplication(AcadApplication *application) { mApplication = application; }

    // Raises what the CAD system reports when a member fails.
    [[noreturn]] static void fail(const QString &description);

private:
    AcadApplication *mApplication;
};

} // namespace cadsim
