#pragma once

#include "frame/help/helpcommand.h"

class QWidget;

// The one way into the help viewer: hands a command with its data for the help
// file of the address ("C:\ZONARA\SYS\korva5.chm>MainHTML") to the help gateway
// in force (frame::helpGateway()); window: the owner, none for a window of its
// own. The viewer window that shows the answer, or null.
QWidget *FRMHTMLHELP(QWidget *window, const QString &address, frame::HelpCommand command,
                     const frame::HelpData &data = {});
