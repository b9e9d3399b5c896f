#pragma once

#include "frame/start/kor2000.h"

#include "cadsim/cadsystem.h"
#include "platform/cadcontrols/controlregistration.h"

#include "../framefixture.h"

#include <QTemporaryDir>

#include <memory>

// A prefix ready for the program's start: the dictionary tables installed, the
// activity log switched on, a version file, the simulated CAD system installed,
// our CAD controls registered (as main() registers them), and an application
// object that serves nobody over the bus. The observer
// records every step of the start.
class StartTest : public FrameTest
{
protected:
    StartTest();
    ~StartTest() override;

    // One observed step: its number, what it did, and the welcome text and
    // foreground-lock time-out at that moment.
    struct Step
    {
        int number;
        QString what;
        QString welcomeText;
        int foregroundLock;
    };

    // The application object started with the arguments; not yet started.
    // It serves other processes on the session bus only when asked to.
    KOR2000 &makeApplication(const QStringList &arguments = {}, bool serveOnBus = false);

    // Adds a project whose drawings folder exists to the project table.
    void addProject(const QString &name) const;

    // The lines of the activity log, without date and computer name.
    QStringList logLines() const;

    // A registry value of HKEY_CURRENT_USER.
    QVariant userValue(const QString &key, const QString &name) const;

    // The numbers of the observed steps, in order.
    QList<int> stepNumbers() const;

    cadcontrols::ControlRegistration cadControls;
    std::unique_ptr<cadsim::CadSystem> cad;
    std::unique_ptr<KOR2000> application;
    QList<Step> steps;
    QTemporaryDir activation;
};
