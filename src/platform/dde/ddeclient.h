#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace kv {

struct DdeConversation;

// A DDE client of one service: it opens a conversation on a topic, requests items,
// sends commands and closes. Every failure raises (kv::raise) an error of the
// sub-system "DDE" (ddeerror.h).
class DdeClient
{
public:
    explicit DdeClient(const QString &service);
    ~DdeClient();
    DdeClient(const DdeClient &) = delete;
    DdeClient &operator=(const DdeClient &) = delete;

    // Opens the conversation on a topic (closing an open one first); raises
    // NoService when no server offers the service and topic.
    void connect(const QString &topic);

    // Whether a conversation is open.
    bool isConnected() const;

    // Requests an item's data (once, no hot link).
    QByteArray request(const QString &item);

    // Sends a command as the bytes given.
    void execute(const QByteArray &command);

    // Sends a command as Windows-1252 bytes, as DDE servers of that world expect.
    void execute(const QString &command);

    // Ends the conversation; does nothing when none is open.
    void close();

private:
    QString mService;
    std::unique_ptr<DdeConversation> mConversation;
};

} // namespace kv
