#include "platform/automation/dbusserver.h"

#include "platform/automation/automationcaller.h"
#include "platform/automation/automationerror.h"
#include "platform/automation/clientheld.h"
#include "platform/automation/dbusnames.h"
#include "platform/automation/dbusvaluecodec.h"
#include "platform/automation/dispatcher.h"
#include "platform/text/lettercase.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <utility>

namespace kv {

class DBusServer::Node : public QDBusVirtualObject
{
public:
    explicit Node(DBusServer *server)
        : mServer(server)
    {
    }

    QString introspect(const QString &) const override
    {
        return QStringLiteral("<interface name=\"%1\">"
                              "<method name=\"Call\"><arg name=\"member\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"args\" type=\"av\" direction=\"in\"/>"
                              "<arg name=\"result\" type=\"v\" direction=\"out\"/></method>"
                              "<method name=\"Get\"><arg name=\"property\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"args\" type=\"av\" direction=\"in\"/>"
                              "<arg name=\"result\" type=\"v\" direction=\"out\"/></method>"
                              "<method name=\"Put\"><arg name=\"property\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"args\" type=\"av\" direction=\"in\"/>"
                              "<arg name=\"value\" type=\"v\" direction=\"in\"/></method>"
                              "</interface>")
            .arg(kDBusInterface);
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        return mServer->handle(message);
    }

private:
    DBusServer *mServer;
};

DBusServer::DBusServer(const QDBusConnection &connection, QObject *parent)
    : QObject(parent)
    , mConnection(connection)
    , mNode(std::make_unique<Node>(this))
    , mClients(new QDBusServiceWatcher(QString(), mConnection, QDBusServiceWatcher::WatchForUnregistration, this))
{
    connect(mClients, &QDBusServiceWatcher::serviceUnregistered, this, &DBusServer::clientLeft);
}

DBusServer::~DBusServer()
{
    for (const QString &service : std::as_const(mServices))
        mConnection.unregisterService(service);
    if (mNodeRegistered)
        mConnection.unregisterObject(kDBusRootPath, QDBusConnection::UnregisterTree);
}

bool DBusServer::publish(const QString &progId, QObject *object, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString service = dbusServiceName(progId);
    if (service.isEmpty())
        return fail(QStringLiteral("Die ProgID \"%1\" hat keine gültige Form.").arg(progId));
    if (!mConnection.isConnected())
        return fail(QStringLiteral("Keine Verbindung zum D-Bus: %1").arg(mConnection.lastError().message()));
    if (!mNodeRegistered) {
        mNodeRegistered = mConnection.registerVirtualObject(kDBusRootPath, mNode.get(), QDBusConnection::SubPath);
        if (!mNodeRegistered)
            return fail(QStringLiteral("Der Pfad %1 ist auf dem D-Bus bereits belegt.").arg(kDBusRootPath));
    }
    if (!mConnection.registerService(service))
        return fail(QStringLiteral("Der Name %1 ist auf dem D-Bus bereits belegt.").arg(service));
    mServices.insert(upper(progId), service);
    mObjects.insert(dbusProgIdPath(progId), object);
    return true;
}

void DBusServer::withdraw(const QString &progId)
{
    const QString service = mServices.take(upper(progId));
    if (service.isEmpty())
        return;
    mConnection.unregisterService(service);
    mObjects.remove(dbusProgIdPath(progId));
}

QString DBusServer::pathOf(QObject *object)
{
    const auto known = mPaths.constFind(object);
    if (known != mPaths.constEnd())
        return *known;
    const QString path = kDBusRootPath + QStringLiteral("/object/%1").arg(mNextObject++);
    mPaths.insert(object, path);
    mObjects.insert(path, object);
    connect(object, &QObject::destroyed, this, [this, object] { forget(object); });
    return path;
}

QObject *DBusServer::objectAt(const QString &path) const
{
    return mObjects.value(path).data();
}

void DBusServer::forget(QObject *object)
{
    const QString path = mPaths.take(object);
    mObjects.remove(path);
    mHolders.remove(path);
}

void DBusServer::handOut(const QString &path, const QString &client)
{
    if (client.isEmpty())
        return;
    mHolders[path].insert(client);
    watch(client);
}

void DBusServer::watch(const QString &client)
{
    if (client.isEmpty() || mWatched.contains(client))
        return;
    mWatched.insert(client);
    mClients->addWatchedService(client);
    // A client that left before the watch began is not announced by it: it is
    // let go once the call that brought it here has been answered.
    const QDBusConnectionInterface *bus = mConnection.interface();
    if (bus && !bus->isServiceRegistered(client).value())
        QMetaObject::invokeMethod(this, [this, client] { clientLeft(client); }, Qt::QueuedConnection);
}

void DBusServer::clientLeft(const QString &client)
{
    // A client may leave while a call runs (its box open): whoever keeps its
    // state is told once no call is running, never under a call that uses it.
    if (mRunning) {
        if (!mLeftDuringCall.contains(client))
            mLeftDuringCall.append(client);
        return;
    }
    if (!mWatched.remove(client))
        return;
    mClients->removeWatchedService(client);
    AutomationCallers::instance().announceLeft(client);
    for (auto it = mHolders.begin(); it != mHolders.end();) {
        it->remove(client);
        if (!it->isEmpty()) {
            ++it;
            continue;
        }
        QObject *object = mObjects.value(it.key()).data();
        it = mHolders.erase(it);
        if (isHeldByClients(object))
            object->deleteLater();
    }
}

bool DBusServer::handle(const QDBusMessage &message)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const QString member = message.member();
    const bool isPut = member == QLatin1String("Put");
    if (member != QLatin1String("Call") && member != QLatin1String("Get") && !isPut)
        return false;
    if (!message.interface().isEmpty() && message.interface() != kDBusInterface)
        return false;

    // A call that arrives while another runs (inside a box that call shows)
    // waits for its answer: requests never overlap, and run in arrival order.
    if (mRunning) {
        message.setDelayedReply(true);
        mWaiting.append(message);
        return true;
    }
    mRunning = true;
    answer(message);
    while (!mWaiting.isEmpty())
        answer(mWaiting.takeFirst());
    mRunning = false;
    for (const QString &client : std::exchange(mLeftDuringCall, {}))
        clientLeft(client);
    return true;
}

void DBusServer::answer(const QDBusMessage &message)
{
    const bool isPut = message.member() == QLatin1String("Put");
    const QString client = message.service();
    watch(client);
    const AutomationCallerScope caller(client);
    const DBusValueCodec codec(
        [this, &client](const AutomationRef &ref) {
            QObject *local = ref.object();
            if (!local)
                raise(automationError(AutomationFault::ArgumentType,
                                      QStringLiteral("Nur Objekte dieses Servers können übergeben werden.")));
            const QString path = pathOf(local);
            handOut(path, client);
            return QDBusObjectPath(path);
        },
        [this](const QDBusObjectPath &path) {
            QObject *local = objectAt(path.path());
            if (!local)
                raise(automationError(AutomationFault::Disconnected,
                                      QStringLiteral("Das Objekt %1 ist nicht mehr vorhanden.").arg(path.path())));
            return AutomationRef(local);
        });

    QDBusMessage reply;
    try {
        const QVariantList wire = message.arguments();
        if (wire.size() != (isPut ? 3 : 2) || wire.at(0).metaType().id() != QMetaType::QString)
            raise(automationError(AutomationFault::ArgumentCount, QStringLiteral("Ungültige Anfrage über den D-Bus.")));
        QObject *object = objectAt(message.path());
        if (!object)
            raise(automationError(AutomationFault::Disconnected,
                                  QStringLiteral("Das Objekt %1 ist nicht mehr vorhanden.").arg(message.path())));
        const QString name = wire.at(0).toString();
        const QVariantList args = codec.decodeList(wire.at(1));
        if (isPut) {
            Dispatcher::put(object, name, codec.decode(wire.at(2)), args);
            reply = message.createReply();
        } else {
            const QVariant result = Dispatcher::call(object, name, args);
            reply = message.createReply(QVariant::fromValue(QDBusVariant(codec.encode(result))));
        }
    } catch (const Error &error) {
        reply = message.createErrorReply(dbusErrorName(automationFault(error).value_or(AutomationFault::Exception)),
                                         error.description());
    } catch (const std::exception &error) {
        reply = message.createErrorReply(dbusErrorName(AutomationFault::Exception), QString::fromLocal8Bit(error.what()));
    }
    mConnection.send(reply);
}

} // namespace kv
