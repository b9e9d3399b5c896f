#include "options/getpmpfad.h"

#include "platform/ui/uiservices.h"

QString GetPMPfad(const QString &subject)
{
    return kv::ui().files->chooseFolder({.title = QStringLiteral("Standardverzeichnis für ") + subject});
}
