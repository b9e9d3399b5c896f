#include "platform/automation/dbusclient.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/dbusnames.h"
#include "platform/automation/dbusvaluecodec.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include <limits>

namespace kv {

namespace {

// An object of another process, reached by its bus name and object path.
class RemoteTarget : public AutomationRef::Target
{
public:
    RemoteTarget(QDBusConnection connection, QString service, QString path)
        : mConnection(std::move(connection))
        , mService(std::move(service))
        , mPath(std::move(path))
    {
    }

    QVariant call(const QString &member, const QVariantList &args) override
    {
        const QDBusMessage reply = send(QStringLiteral("Call"), {member, QVariant(codec().encodeList(args))}, member);
        return codec().decode(reply.arguments().value(0));
    }

    void put(const QString &property, const QVariantList &args, const QVariant &value) override
    {
        send(QStringLiteral("Put"),
             {property, QVariant(codec().encodeList(args)), QVariant::fromValue(QDBusVariant(codec().encode(value)))},
             property);
    }

    QString identity() const override { return QStringLiteral("dbus:%1:%2").arg(mService, mPath); }

    const QString &service() const { return mService; }
    const QString &path() const { return mPath; }

private:
    DBusValueCodec codec() const
    {
        return DBusValueCodec(
            [this](const AutomationRef &ref) {
                const auto *remote = dynamic_cast<const RemoteTarget *>(ref.target());
                if (!remote || remote->service() != mService)
                    raise(automationError(AutomationFault::ArgumentType,
                                          QStringLiteral("Nur Objekte desselben Servers können übergeben werden.")));
                return QDBusObjectPath(remote->path());
            },
            [this](const QDBusObjectPath &path) { return DBusClient::reference(mService, path.path()); });
    }

    QDBusMessage send(const QString &method, const QVariantList &arguments, const QString &member) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(mService, mPath, kDBusInterface, method);
        message.setArguments(arguments);
        // No time-out (INT_MAX: libdbus waits without end): a member that shows a
        // message box answers when the user has closed it.
        const QDBusMessage reply = mConnection.call(message, QDBus::Block, std::numeric_limits<int>::max());
        if (reply.type() != QDBusMessage::ErrorMessage)
            return reply;
        if (const auto fault = faultOfDBusError(reply.errorName()))
            raise(automationError(*fault, reply.errorMessage(), {member}));
        const bool gone = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
                          || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
                          || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownObject");
        raise(automationError(gone ? AutomationFault::Disconnected : AutomationFault::Transport,
                              QStringLiteral("%1 (%2): %3").arg(member, reply.errorName(), reply.errorMessage()),
                              {member}));
    }

    QDBusConnection mConnection;
    QString mService;
    QString mPath;
};

} // namespace

QDBusConnection DBusClient::connection()
{
    return QDBusConnection::sessionBus();
}

std::optional<AutomationRef> DBusClient::activeObject(const QString &progId)
{
    const QString service = dbusServiceName(progId);
    QDBusConnection bus = connection();
    if (service.isEmpty() || !bus.isConnected())
        return std::nullopt;
    const QDBusReply<QString> owner = bus.interface()->serviceOwner(service);
    // Our own name: a blocking call to ourselves would never be answered.
    if (!owner.isValid() || owner.value() == bus.baseService())
        return std::nullopt;
    return reference(service, dbusProgIdPath(progId));
}

bool DBusClient::canStart(const QString &progId)
{
    const QString service = dbusServiceName(progId);
    QDBusConnection bus = connection();
    if (service.isEmpty() || !bus.isConnected())
        return false;
    const QDBusReply<QStringList> names = bus.interface()->activatableServiceNames();
    return names.isValid() && names.value().contains(service);
}

AutomationRef DBusClient::start(const QString &progId)
{
    const QString service = dbusServiceName(progId);
    QDBusConnection bus = connection();
    if (service.isEmpty() || !bus.isConnected())
        raise(automationError(AutomationFault::CreateFailed,
                              QStringLiteral("%1 kann ohne D-Bus nicht gestartet werden.").arg(progId)));
    const QDBusReply<void> started = bus.interface()->startService(service);
    if (!started.isValid())
        raise(automationError(AutomationFault::CreateFailed,
                              QStringLiteral("%1 konnte nicht gestartet werden: %2").arg(progId, started.error().message())));
    return reference(service, dbusProgIdPath(progId));
}

AutomationRef DBusClient::reference(const QString &service, const QString &path)
{
    return AutomationRef(std::make_shared<RemoteTarget>(connection(), service, path));
}

} // namespace kv
