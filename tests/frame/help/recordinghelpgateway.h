#pragma once

#include "frame/help/helpgateway.h"

#include <QList>
#include <QWidget>

// One request that reached the help gateway.
struct HelpRequest
{
    QWidget *owner = nullptr;
    QString address;
    frame::HelpCommand command = frame::HelpCommand::DisplayTopic;
    frame::HelpData data;

    friend bool operator==(const HelpRequest &, const HelpRequest &) = default;
};

// Stands in for the help viewer while it is in scope: records each request and
// answers with a window of its own.
class RecordingHelpGateway : public frame::HelpGateway
{
public:
    QWidget *request(QWidget *owner, const QString &address, frame::HelpCommand command,
                     const frame::HelpData &data) override
    {
        requests.append({owner, address, command, data});
        return &mViewer;
    }

    QList<HelpRequest> requests;

private:
    QWidget mViewer;
    frame::HelpGatewayScope mScope{*this};
};
