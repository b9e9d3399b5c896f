#pragma once

#include "platform/dde/ddeserver.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Between DdeClient and DdeServer: the exchanges of an open conversation.
namespace kv {

// An open conversation: the server (gone when it ended) and the topic.
struct DdeConversation
{
    std::weak_ptr<DdeServer::State> server;
    QString topic;
};

// Opens a conversation with the server of the service on the topic; raises.
DdeConversation ddeConnect(const QString &service, const QString &topic);

// Requests an item; raises.
QByteArray ddeRequest(const DdeConversation &conversation, const QString &item);

// Sends a command; raises.
void ddeExecute(const DdeConversation &conversation, const QByteArray &command);

} // namespace kv
