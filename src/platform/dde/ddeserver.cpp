#include "platform/dde/ddeserver.h"

#include "platform/dde/ddeexchange.h"
#include "platform/text/lettercase.h"

#include <QList>

#include <algorithm>

namespace kv {

struct DdeServer::State
{
    struct Injection
    {
        DdeStep step;
        DdeFault fault;
        int count;
    };

    QString service;
    QStringList topics;
    RequestHandler onRequest;
    ExecuteHandler onExecute;
    QList<Injection> injections;

    bool hasTopic(const QString &topic) const
    {
        return std::any_of(topics.cbegin(), topics.cend(), [&](const QString &t) { return equalsNoCase(t, topic); });
    }

    // Raises an injected failure of the step, if one is due.
    void failIfInjected(DdeStep step)
    {
        for (Injection &injection : injections) {
            if (injection.step == step && injection.count > 0) {
                --injection.count;
                raise(ddeError(injection.fault, QStringLiteral("DDE-Fehler bei %1 (eingestellt).").arg(service)));
            }
        }
    }
};

namespace {

// The services of the process, latest first.
QList<std::weak_ptr<DdeServer::State>> &services()
{
    static QList<std::weak_ptr<DdeServer::State>> list;
    return list;
}

std::shared_ptr<DdeServer::State> serverOf(const DdeConversation &conversation)
{
    std::shared_ptr<DdeServer::State> server = conversation.server.lock();
    if (!server)
        raise(ddeError(DdeFault::NotConnected, QStringLiteral("Keine DDE-Verbindung.")));
    return server;
}

// Runs a handler; what it throws goes to the client as a DDE error.
template<typename Work>
auto handled(const QString &service, Work work)
{
    try {
        return work();
    } catch (const Error &error) {
        if (error.subSystem() == kDdeSubSystem)
            raise(error);
        raise(ddeError(DdeFault::NotProcessed, QStringLiteral("%1: %2").arg(service, error.description())));
    } catch (const std::exception &error) {
        raise(ddeError(DdeFault::NotProcessed, QStringLiteral("%1: %2").arg(service, QString::fromLocal8Bit(error.what()))));
    }
}

} // namespace

DdeServer::DdeServer(const QString &service)
    : d(std::make_shared<State>())
{
    d->service = service;
    services().prepend(d);
}

DdeServer::~DdeServer()
{
    services().removeIf([this](const std::weak_ptr<State> &entry) {
        const auto state = entry.lock();
        return !state || state == d;
    });
}

QString DdeServer::service() const
{
    return d->service;
}

void DdeServer::addTopic(const QString &topic)
{
    if (!d->hasTopic(topic))
        d->topics.append(topic);
}

void DdeServer::setRequestHandler(RequestHandler handler)
{
    d->onRequest = std::move(handler);
}

void DdeServer::setExecuteHandler(ExecuteHandler handler)
{
    d->onExecute = std::move(handler);
}

void DdeServer::injectFailure(DdeStep step, DdeFault fault, int count)
{
    d->injections.append(State::Injection{step, fault, count});
}

DdeConversation ddeConnect(const QString &service, const QString &topic)
{
    for (const std::weak_ptr<DdeServer::State> &entry : std::as_const(services())) {
        const auto server = entry.lock();
        if (server && equalsNoCase(server->service, service) && server->hasTopic(topic)) {
            server->failIfInjected(DdeStep::Connect);
            return DdeConversation{server, topic};
        }
    }
    raise(ddeError(DdeFault::NoService,
                   QStringLiteral("Keine DDE-Verbindung zu %1|%2 möglich.").arg(service, topic)));
}

QByteArray ddeRequest(const DdeConversation &conversation, const QString &item)
{
    const auto server = serverOf(conversation);
    server->failIfInjected(DdeStep::Request);
    if (!server->onRequest)
        return {};
    const auto handler = server->onRequest;
    return handled(server->service, [&] { return handler(conversation.topic, item); });
}

void ddeExecute(const DdeConversation &conversation, const QByteArray &command)
{
    const auto server = serverOf(conversation);
    server->failIfInjected(DdeStep::Execute);
    if (!server->onExecute)
        return;
    const auto handler = server->onExecute;
    handled(server->service, [&] { handler(conversation.topic, command); });
}

} // namespace kv
