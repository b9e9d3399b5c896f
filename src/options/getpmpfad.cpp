#include "options/getpmpfad.h"

#include "platform/ui/uiservices.h"

QString GetPMPfad(const QString &subject, const QString &current)
{
    return kv::ui().files->chooseFolder(
        {.title = QStringLiteral("Standardverzeichnis für ") + subject, .initialFolder = current});
}
