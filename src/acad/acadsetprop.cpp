#include "acad/acadsetprop.h"

#include "acad/acadretry.h"
#include "acad/preferencepath.h"

#include "platform/text/lettercase.h"

void ACADSETPROP(const QString &property, const QVariant &value)
{
    const QString name = kv::upper(property);
    acad::withRetry(acad::retryStart(), false, [&] {
        const kv::AutomationRef &app = acad::connection().OACAD;
        if (name == u"VISIBLE") {
            app.put(QStringLiteral("Visible"), value);
            return true;
        }
        const QStringList path = acad::preferencePath(name, acad::currentRelease());
        if (!path.isEmpty())
            acad::holderOf(app, path).put(path.last(), value);
        return true;
    });
}
