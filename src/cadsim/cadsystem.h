#pragma once

#include "cadsim/installation.h"
#include "cadsim/journal.h"
#include "cadsim/lispresponder.h"
#include "cadsim/release.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kv {
class DdeServer;
class Registry;
struct AutomationCall;
} // namespace kv

namespace cadsim {

class AcadApplication;
class CadObject;

// The simulated CAD system: the installation in the registry store, the running
// instance, the switches tests turn, and the journal of everything it receives.
//
// Installed means: its keys are in the registry store and its classes are
// registered under "AutoCAD.Application", "AutoCAD.Application.15" (and ".14" for
// release 14) and "AutoCAD.AcadDockableContainers". A system created on a store that
// holds its keys is installed at once. While an instance runs it is the running
// object of those ProgIDs, its window is listed in kv::WindowDirectory, and for
// release 14 it serves the DDE service "autocad.r14.dde", topic "SYSTEM".
// create-object starts an instance (hidden, as the automation system starts it)
// or gives the running one. Time (busy, lingering) is kv::Clock time.
// One system per release may exist at a time.
class CadSystem : public QObject
{
    Q_OBJECT

public:
    // The DDE service of release 14.
    static inline const QString kDdeService = QStringLiteral("autocad.r14.dde");
    // Its topic.
    static inline const QString kDdeTopic = QStringLiteral("SYSTEM");

    explicit CadSystem(kv::Registry &registry, Release release = Release::R15, QObject *parent = nullptr);
    ~CadSystem() override;

    // The release it simulates.
    Release release() const { return mRelease; }

    // Its keys in the registry store.
    Installation &installation() { return mInstallation; }

    // Everything received, in order.
    Journal &journal() { return mJournal; }

    // The LISP forms it answers (map version, menu groups).
    LispResponder &lisp() { return mLisp; }

    // --- Installation ---

    // Writes its keys and registers its classes.
    void install();

    // Removes its keys and classes (an instance that runs is quit first).
    void uninstall();

    // Whether its classes are registered.
    bool isInstalled() const { return mInstalled; }

    // --- Running ---

    // Starts an instance as a person would, visible; gives the running one when
    // one runs. Raises NotRegistered when the system is not installed.
    AcadApplication *start();

    // Whether an instance runs (not counting one that lingers after it quit).
    bool isRunning() const { return mApplication; }

    // The running instance, or nullptr.
    AcadApplication *application() const { return mApplication; }

    // Quits the running instance (also its Quit member): old references raise
    // afterwards, and it stays a running object while it lingers.
    void quit();

    // The caption of the running instance's window; empty when none runs.
    QString caption() const;

    // --- Switches ---

    // Refuses every call and DDE exchange (AutomationFault::Busy, DdeFault::Busy)
    // until the clock reaches the time; -1 ends it.
    void setBusyUntil(qint64 clockMs) { mBusyUntilMs = clockMs; }

    // Whether it refuses calls now.
    bool isBusy() const;

    // Lets every call of the member (name without case) fail; empty for none.
    void setFailingMember(const QString &member) { mFailingMember = member; }

    // Lets every call and DDE execute fail.
    void setFailingAll(bool failing) { mFailingAll = failing; }

    // After Quit the instance stays the running object for this long, refusing
    // every call, before it is gone (0: gone at once).
    void setLingerSeconds(int seconds) { mLingerSeconds = seconds; }

    // --- State of the instance ---

    // A system variable (name without case); no value for an unknown one.
    // Known from the start: ACADVER, SDI, USERS1, MEASUREMENT.
    QVariant variable(const QString &name) const;

    // Sets a system variable.
    void setVariable(const QString &name, const QVariant &value);

    // The ARX applications an instance has loaded when it starts.
    QStringList startArx() const { return mStartArx; }

    // Sets them (for the running instance too).
    void setStartArx(const QStringList &names);

    // --- For the automation objects ---

    // Records a call and refuses it when the switches say so.
    void screen(const CadObject &object, const kv::AutomationCall &call);

    // Takes a command string from one of the two channels: records it and lets the
    // LISP responder answer.
    void receiveCommand(Journal::Kind channel, const QString &command, const QByteArray &bytes = {});

    // Tells the window that caption or state changed.
    void notifyChanged() { emit changed(); }

signals:
    // The caption, visibility or running state changed.
    void changed();

    // The desktop showed the instance's main window maximised, or brought it
    // to the front; the journal window follows.
    void shownMaximized();
    void broughtToFront();

private:
    class Window;

    AcadApplication *startInstance(bool visible);
    void registerClasses();
    void unregisterClasses();
    void serveDde();
    void endRunningEntries(qint64 atMs);
    void record(Journal::Kind kind, const QString &text);
    QString classId() const;
    QString containersClassId() const;

    Release mRelease;
    Installation mInstallation;
    Journal mJournal;
    LispResponder mLisp;
    bool mInstalled = false;
    AcadApplication *mApplication = nullptr;
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<kv::DdeServer> mDde;
    QList<int> mRunningCookies;
    qint64 mBusyUntilMs = -1;
    QString mFailingMember;
    bool mFailingAll = false;
    int mLingerSeconds = 0;
    QHash<QString, QVariant> mVariables;  // upper-case name -> value
    QStringList mStartArx;
};

} // namespace cadsim
