#include "acad/acadgetvar.h"

#include "acad/acadretry.h"

QVariant ACADGETVAR(const QString &variable)
{
    return acad::withRetry(acad::retryStart(), QVariant(false), [&]() -> QVariant {
        return acad::connection()
            .OACAD.getObject(QStringLiteral("ActiveDocument"))
            .call(QStringLiteral("GetVariable"), {variable});
    });
}
