#include "frame/myshellwindow.h"

#include "frame/wdlglizenz.h"

#include "platform/ui/uiservices.h"

void MYSHELLWINDOW::SHOWLIZENZ()
{
    WDLGLIZENZ dialog(this);
    if (dialog.isLoaded()) {
        dialog.Show();
        return;
    }
    kv::ui().messages->show({.owner = this,
                             .text = QStringLiteral("Fehler beim Anzeigen der Lizenzbestimmungen. Datei nicht gefunden!"),
                             .caption = QStringLiteral("Zonara Korvanel 5 Lizenzbestimmungen"),
                             .icon = kv::MessageIcon::Warning});
}
