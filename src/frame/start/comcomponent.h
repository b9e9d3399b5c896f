#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>

namespace kv {
class DBusServer;
}

// One creatable class of an automation server: its class symbol, its class id,
// the ProgIDs clients name it by, what a create request gives them, and the
// registration flags of the class (1: one running server serves every client).
struct COMObjectDef
{
    QString classSymbol;
    QUuid classId;
    QStringList progIds;
    std::function<QObject *()> create;
    int flags = 1;
};

// The program's automation server as the COM support runs it: the classes it
// serves, registered with the process's class registry (create-object finds
// them) and, when the server serves other processes, published on the session
// bus under their ProgIDs. Calls from clients arrive through the event loop on
// the GUI thread.
class COMComponent : public QObject
{
    Q_OBJECT

public:
    // The component of a process started with these arguments (the program's
    // path not included). A start by the automation system ("/Automation" or
    // "-Embedding", any letter case) makes it not interactive.
    explicit COMComponent(const QStringList &arguments = {}, QObject *parent = nullptr);
    ~COMComponent() override;

    // Adds a class to serve; it is served from StartUp on.
    void AddCOMObjectDef(const COMObjectDef &definition);

    // Starts serving: registers every class with the process's class registry
    // and, with serveOtherProcesses and the bus allowed, publishes it on the
    // session bus. Without a session bus, or when another process holds a name,
    // nothing is published: the program works on without the bus and says so in
    // one line of FRMERROR.LOG. singleUse asks for one process per client, which
    // this server does not offer: it is traced and ignored.
    void StartUp(bool serveOtherProcesses, bool singleUse);

    // Whether the user started the program (not the automation system).
    bool Interactive() const { return mInteractive; }
    void setInteractive(bool interactive) { mInteractive = interactive; }

    // Keeps the server running when its last client lets go.
    void LockComponent() { mLocked = true; }

    // Whether LockComponent was called.
    bool isLocked() const { return mLocked; }

    // Stops serving: withdraws the bus names and unregisters the classes. A
    // second call does nothing more.
    void ShutDown();

    // Whether the component serves now.
    bool isStarted() const { return mStarted; }

    // Whether StartUp may publish on the session bus (tests run without it).
    void setBusAllowed(bool allowed) { mBusAllowed = allowed; }

    // The server on the session bus while the component publishes there; null otherwise.
    const kv::DBusServer *bus() const { return mBus.get(); }

    // The ProgIDs published on the bus now.
    const QStringList &publishedProgIds() const { return mPublished; }

private:
    void runWithoutBus(const QString &reason);
    void withdrawFromBus();

    QList<COMObjectDef> mDefinitions;
    std::unique_ptr<kv::DBusServer> mBus;
    QStringList mPublished;
    bool mInteractive = true;
    bool mLocked = false;
    bool mStarted = false;
    bool mBusAllowed = true;
};
