#pragma once

#include "platform/dde/ddeerror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kv {

// The three things a DDE client does; tests make each fail on purpose.
enum class DdeStep { Connect, Request, Execute };

// One DDE service of this process (in-process DDE): it exists from construction to
// destruction, offers its topics, answers requests and receives executes. Service,
// topic and item names compare without case. A handler that throws refuses the
// exchange: a DDE error passes to the client as it is, any other error as
// DdeFault::NotProcessed.
class DdeServer
{
public:
    // Answers a request for an item of a topic.
    using RequestHandler = std::function<QByteArray(const QString &topic, const QString &item)>;
    // Receives a command sent to a topic, as the bytes that were sent.
    using ExecuteHandler = std::function<void(const QString &topic, const QByteArray &command)>;

    // Registers the service; an earlier server of the same name is shadowed until this one ends.
    explicit DdeServer(const QString &service);
    ~DdeServer();
    DdeServer(const DdeServer &) = delete;
    DdeServer &operator=(const DdeServer &) = delete;

    // The service name.
    QString service() const;

    // Offers a topic.
    void addTopic(const QString &topic);

    // Sets who answers requests (without one, a request gives empty data).
    void setRequestHandler(RequestHandler handler);

    // Sets who receives executes (without one, executes are accepted and dropped).
    void setExecuteHandler(ExecuteHandler handler);

    // Makes the next count exchanges of the step fail with the fault (tests).
    void injectFailure(DdeStep step, DdeFault fault = DdeFault::Busy, int count = 1);

    struct State;

private:
    std::shared_ptr<State> d;
};

} // namespace kv
