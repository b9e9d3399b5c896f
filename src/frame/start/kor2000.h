#pragma once

#include "frame/start/startenvironment.h"

#include "platform/automation/automationobject.h"

#include <QEventLoop>
#include <QPointer>

#include <functional>
#include <memory>

class COMComponent;
class MYSHELLWINDOW;

namespace frame {
class StartSequence;
}

// The application object: the owner of the shell window, the runner of the
// start sequence and the program's automation server. Its constructor
// registers the server, reads the registration switches and starts serving;
// START runs the start sequence and the message loop; QUIT ends the run.
//
// Automation clients reach only the members tagged for them; START, QUIT and
// the registration members are not among them.
class KOR2000 : public kv::AutomationObject
{
    Q_OBJECT

public:
    // Observes the start sequence: called after each step with its number and
    // what it did (tests).
    using StepObserver = std::function<void(int step, const QString &what)>;

    // The application object of a process with that environment.
    explicit KOR2000(const frame::StartEnvironment &environment = frame::StartEnvironment::ofProcess());
    ~KOR2000() override;

    // The running application object; null when there is none.
    static KOR2000 *running();

    // Whether a registration switch was given: the program then ends without
    // running the start sequence.
    bool REGISTRATIONEXIT() const { return mRegistrationExit; }

    // The automation server's component.
    COMComponent *COMCOMPONENT() const { return mComponent.get(); }

    // The shell window; null before the start sequence made it.
    MYSHELLWINDOW *APPLICATIONWINDOW() const;

    // Whether a balance viewer window is open.
    bool LFLBILOPEN() const { return mFlBilOpen; }
    void LFLBILOPEN(bool open) { mFlBilOpen = open; }

    // The visible flag. Writing TRUE shows the shell and makes the server
    // interactive; without a shell the flag stays FALSE. Writing FALSE hides the
    // shell and makes the server not interactive. Returns the stored flag.
    bool VISIBLE() const { return mVisible; }
    bool VISIBLE(bool visible);

    // The start sequence with the message loop; returns when the program ends.
    Q_INVOKABLE void START();

    // Ends the run: restores the desktop's foreground-lock time-out, asks a
    // running "ZAFSServ.Application" to quit, stops the server and ends the
    // message loop. The shell's close calls it.
    Q_INVOKABLE void QUIT();

    // The foreground-lock time-out the start found; QUIT writes it back.
    int savedForegroundLockTimeout() const { return mSavedForegroundLockTimeout; }
    void setSavedForegroundLockTimeout(int value) { mSavedForegroundLockTimeout = value; }

    // Runs the message loop until Quit; returns at once after an earlier Quit.
    void Exec();

    // Ends the message loop, or keeps it from running when it has not begun.
    void Quit();

    // Whether Quit was called.
    bool isQuitting() const { return mQuitting; }

    // The sequence START runs, with the shell it made and its welcome page.
    frame::StartSequence *startSequence() const { return mSequence.get(); }

    // For tests: an observer of the start's steps, and a message loop that
    // stands in for the real one.
    void setStepObserver(StepObserver observer) { mObserver = std::move(observer); }
    void setMessageLoop(std::function<void()> loop) { mMessageLoop = std::move(loop); }

private:
    friend class frame::StartSequence;

    void PROCESSCOMMANDLINE();
    void REGISTERCOMPONENT();
    void UNREGISTERCOMPONENT();

    frame::StartEnvironment mEnvironment;
    std::unique_ptr<COMComponent> mComponent;
    std::unique_ptr<frame::StartSequence> mSequence;
    StepObserver mObserver;
    std::function<void()> mMessageLoop;
    QPointer<QEventLoop> mLoop;
    int mSavedForegroundLockTimeout = 0;
    bool mRegistrationExit = false;
    bool mFlBilOpen = false;
    bool mVisible = false;
    bool mQuitting = false;
};
