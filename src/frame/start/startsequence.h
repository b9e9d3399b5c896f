#pragma once

#include "frame/welcome/wdtawelcome.h"

#include "platform/error/errorhandler.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class KOR2000;
class MYSHELLWINDOW;

namespace frame {

// The application's start sequence in its fixed order: run-time conventions,
// language, desktop setting, shell window, named globals, welcome page,
// start-up services, the CAD system, log lines, the program's error handler,
// window geometry, icon and status bar, the hidden maintenance command, the
// recent projects, the project table check, the shell shown with the project
// explorer, the update check, the message loop and the release of the named
// globals. After each step the application's step observer hears its number
// and what it did.
class StartSequence
{
public:
    explicit StartSequence(KOR2000 &application);
    ~StartSequence();
    StartSequence(const StartSequence &) = delete;
    StartSequence &operator=(const StartSequence &) = delete;

    // Runs every step; returns after the message loop ended and the named
    // globals were released.
    void run();

    // The shell window made by step 7; null before.
    MYSHELLWINDOW *shell() const { return mShell.get(); }

    // The welcome page while it is open (steps 11 to 28); null otherwise.
    WDTAWELCOME *welcome() const { return mWelcome.data(); }

    // Whether the project table check of step 27 failed, which ends the start.
    bool projectTableFailed() const { return mProjectTableFailed; }

private:
    void done(int step, const QString &what);
    void setAction(int step, const QString &text);

    void conventions();
    void chooseLanguage();
    void saveForegroundLock();
    void createShell();
    void runStartupServices();
    void startCad();
    void placeShell();
    void fillStatusBar();
    void addMaintenanceCommand();
    void addRecentProjects();
    void checkProjectTable();
    void showShell();

    KOR2000 &mApplication;
    std::unique_ptr<MYSHELLWINDOW> mShell;
    QPointer<WDTAWELCOME> mWelcome;
    std::optional<kv::ErrorHandlerScope> mErrorHandler;
    bool mProjectTableFailed = false;
};

} // namespace frame
