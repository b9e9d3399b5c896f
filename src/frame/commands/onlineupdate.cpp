#include "frame/myshellwindow.h"

#include "settings/registrykeys.h"
#include "frame/update/chkforupdate.h"
#include "frame/update/updateserver.h"
#include "platform/ui/uiservices.h"

namespace {

const QString kCaption = QStringLiteral("Online-Update");

// Without a usable update server the check asks nobody: it must not say that
// it found nothing newer. The user learns where the server is set up.
bool tellsServerMissing(QWidget *owner)
{
    if (frame::updateServer())
        return false;
    const QString address = frame::updateServerAddress();
    const QString problem = address.isEmpty()
        ? QStringLiteral("Es ist kein Update-Server eingerichtet.")
        : QStringLiteral("Die Adresse des Update-Servers \"%1\" ist ungültig.").arg(address);
    kv::ui().messages->show(
        {.owner = owner,
         .text = problem
             + QStringLiteral(" Ich habe nicht nach einer aktuelleren Version gesucht.\r\n"
                              "Der Server steht im Wert \"FTPIP\" (oder \"UpdateServer\") unter\r\nHKEY_LOCAL_MACHINE\\%1.")
                   .arg(frame::kProductKey),
         .caption = kCaption,
         .icon = kv::MessageIcon::Information});
    return true;
}

} // namespace

void MYSHELLWINDOW::ONLINEUPDATE()
{
    if (frame::updateCheckRunning() || tellsServerMissing(this))
        return;
    if (!CHKFORUPDATE())
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Ich habe keine aktuellere Version im Internet gefunden!"),
                                 .caption = kCaption});
}

void MYSHELLWINDOW::TEST()
{
    CHKFORUPDATE();
}
