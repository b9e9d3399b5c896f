#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QDBusServiceWatcher;

namespace kv {

// Serves automation objects to other processes over D-Bus (the session bus unless
// told otherwise). A published object is reached under its ProgID's bus name and
// path (dbusnames.h); objects it hands out travel as object paths of their own,
// which end when the object is destroyed. Calls arrive through the event loop on
// the thread of this object and run one at a time through kv::Dispatcher: one
// that arrives while another runs (in the event loop of a box it shows) is
// answered after the running one, in arrival order. A failure goes back to the
// client as a D-Bus error that carries its fault.
// Each call runs as its client's (automationcaller.h); a client that leaves the
// bus is announced to whoever keeps state for it, and lets go of the objects it
// was handed: an object held by its clients alone (clientheld.h) is deleted once
// no client holds it.
// The session bus admits only processes of the same user, as a local COM server does.
class DBusServer : public QObject
{
    Q_OBJECT

public:
    explicit DBusServer(const QDBusConnection &connection = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~DBusServer() override;

    // Serves the object under the ProgID's bus name. False with a reason when the
    // ProgID has no bus form, there is no bus, or another process holds the name.
    bool publish(const QString &progId, QObject *object, QString *error = nullptr);

    // Gives up the ProgID's bus name.
    void withdraw(const QString &progId);

    // The path under which an object travels; exports it on first use.
    QString pathOf(QObject *object);

    // The calls that arrived while another ran and wait for their turn.
    qsizetype waitingCalls() const { return mWaiting.size(); }

    // The object behind a path, or nullptr when it is gone or was never exported.
    QObject *objectAt(const QString &path) const;

private:
    class Node;
    friend class Node;

    bool handle(const QDBusMessage &message);
    void answer(const QDBusMessage &message);
    void forget(QObject *object);
    void handOut(const QString &path, const QString &client);
    void watch(const QString &client);
    void clientLeft(const QString &client);

    QDBusConnection mConnection;
    std::unique_ptr<Node> mNode;
    bool mNodeRegistered = false;
    QHash<QString, QString> mServices;              // upper-case ProgID -> bus name
    QHash<QString, QPointer<QObject>> mObjects;     // path -> object
    QHash<const QObject *, QString> mPaths;         // object -> path of a handed-out object
    QHash<QString, QSet<QString>> mHolders;         // path of a handed-out object -> clients given it
    QDBusServiceWatcher *mClients = nullptr;        // the clients that called, until they leave
    QSet<QString> mWatched;                         // the same, for a look-up per call
    quint64 mNextObject = 1;
    bool mRunning = false;                          // a call is being answered
    QList<QDBusMessage> mWaiting;                   // calls that arrived meanwhile, oldest first
    QStringList mLeftDuringCall;                    // clients that left meanwhile, told after it
};

} // namespace kv
