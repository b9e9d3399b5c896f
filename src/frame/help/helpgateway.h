#pragma once

#include "frame/help/helpcommand.h"

class QWidget;

namespace frame {

// What carries out the commands that FRMHTMLHELP passes on: the help viewer,
// or a test's recording double.
class HelpGateway
{
public:
    virtual ~HelpGateway() = default;

    // Carries out a command for the help file of the address ("folder\file.chm"
    // with ">" and a window type, or without); owner: the window it belongs to,
    // none for a window of its own. The viewer window that shows the answer, or null.
    virtual QWidget *request(QWidget *owner, const QString &address, HelpCommand command, const HelpData &data) = 0;
};

// The gateway in force: the help viewer (QtHelpGateway) unless a scope installs another.
HelpGateway &helpGateway();

// Installs a gateway for the lifetime of the scope and restores the previous one.
class HelpGatewayScope
{
public:
    explicit HelpGatewayScope(HelpGateway &gateway);
    ~HelpGatewayScope();
    HelpGatewayScope(const HelpGatewayScope &) = delete;
    HelpGatewayScope &operator=(const HelpGatewayScope &) = delete;

private:
    HelpGateway *mPrevious;
};

} // namespace frame
