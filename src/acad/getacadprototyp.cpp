#include "acad/getacadprototyp.h"

#include "settings/globals.h"
#include "platform/ui/uiservices.h"

QString GETACADPROTOTYP(QWidget *owner)
{
    const kv::FileChoice choice = kv::ui().files->chooseFiles(
        {.owner = owner,
         .title = QStringLiteral("Zeichnungsvorlagendatei suchen..."),
         .filters = {{QStringLiteral("Zeichnungsvorlagendatei"), QStringLiteral("*.DWT")}},
         .initialFolder = globals().gcSYSPath,
         .initialName = QStringLiteral("*.DWT")});
    return choice.isCancelled() ? QString() : choice.files.first();
}
