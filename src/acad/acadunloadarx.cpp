#include "acad/acadunloadarx.h"

#include "acad/acadcall.h"

#include "platform/text/lettercase.h"

void ACADUNLOADARX(const QStringList &names)
{
    const QVariant list = ACADCALL(QStringLiteral("LISTARX"));
    if (!list.isValid())
        return;
    QStringList loaded;
    for (const QString &entry : list.toStringList())
        loaded.append(kv::upper(entry));
    for (const QString &name : names) {
        QString arx = kv::upper(name);
        if (!arx.contains(QLatin1StringView(".ARX")))
            arx += QLatin1StringView(".ARX");
        if (loaded.contains(arx))
            ACADCALL(QStringLiteral("UNLOADARX"), {arx});
    }
}
