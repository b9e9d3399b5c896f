#include "frame/help/frmhtmlhelp.h"

#include "frame/help/helpgateway.h"
#include "frame/help/helptrace.h"

QWidget *FRMHTMLHELP(QWidget *window, const QString &address, frame::HelpCommand command, const frame::HelpData &data)
{
    qCDebug(frame::lcHelp).noquote() << "FRMHTMLHELP" << address << int(command);
    return frame::helpGateway().request(window, address, command, data);
}
