#include "platform/dde/ddeclient.h"

#include "platform/dde/ddeexchange.h"
#include "platform/text/codepage.h"

namespace kv {

DdeClient::DdeClient(const QString &service)
    : mService(service)
{
}

DdeClient::~DdeClient() = default;

void DdeClient::connect(const QString &topic)
{
    close();
    mConversation = std::make_unique<DdeConversation>(ddeConnect(mService, topic));
}

bool DdeClient::isConnected() const
{
    return mConversation && !mConversation->server.expired();
}

QByteArray DdeClient::request(const QString &item)
{
    if (!mConversation)
        raise(ddeError(DdeFault::NotConnected, QStringLiteral("Keine DDE-Verbindung zu %1.").arg(mService)));
    return ddeRequest(*mConversation, item);
}

void DdeClient::execute(const QByteArray &command)
{
    if (!mConversation)
        raise(ddeError(DdeFault::NotConnected, QStringLiteral("Keine DDE-Verbindung zu %1.").arg(mService)));
    ddeExecute(*mConversation, command);
}

void DdeClient::execute(const QString &command)
{
    execute(encode(command, CodePage::Cp1252));
}

void DdeClient::close()
{
    mConversation.reset();
}

} // namespace kv
