#include "frame/myshellwindow.h"

#include "frame/update/chkforupdate.h"
#include "platform/ui/uiservices.h"

void MYSHELLWINDOW::ONLINEUPDATE()
{
    if (frame::updateCheckRunning())
        return;
    if (!CHKFORUPDATE())
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Ich habe keine aktuellere Version im Internet gefunden!"),
                                 .caption = QStringLiteral("Online-Update")});
}

void MYSHELLWINDOW::TEST()
{
    CHKFORUPDATE();
}
