#include "acad/embeddwgthumbnail.h"

#include "settings/chkactivexcontrol.h"
#include "settings/globals.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/ui/uiservices.h"

namespace acad {

ThumbnailEmbedding embedDwgThumbnail(cadcontrols::ControlSite &site, QWidget *owner)
{
    ThumbnailEmbedding embedding;
    embedding.firstAttempt = site.CreateControl(cadcontrols::kThumbnailProgId);
    embedding.lastAttempt = embedding.firstAttempt;
    if (embedding.firstAttempt)
        return embedding;
    CHKACTIVEXCONTROL(globals().gcDBKPath + QStringLiteral("dwgthumbnail.ocx"));
    embedding.lastAttempt = site.CreateControl(cadcontrols::kThumbnailProgId);
    if (!embedding.lastAttempt) {
        kv::ui().messages->show(
            {.owner = owner,
             .text = QStringLiteral("Die Voransicht für Zeichnungen kann nicht angezeigt werden!\r\n"
                                    "Das erforderliche OCX-Control ist nicht in der Windows-Registrierungsdatenbank "
                                    "eingetragen\r\n"
                                    "Hinweis zur Fehlerbehebung:\r\n"
                                    "Öffnen Sie eine MS-DOS-Eingabeaufforderung, wechseln Sie in das Verzeichnis ")
                     + globals().gcDBKPath
                     + QStringLiteral(" und geben Sie folgenden Befehl ein:\r\n"
                                      "'regsvr32 dwgthumbnail.ocx' und drücken Sie dann die Eingabe-Taste\r\n"
                                      "Wenn Sie die Voransicht dennoch nicht anzeigen können, installieren Sie bitte "
                                      "Zonara neu"),
             .caption = QStringLiteral("DWG-Voransicht - Systemfehler"),
             .icon = kv::MessageIcon::Warning});
    }
    return embedding;
}

} // namespace acad
