#include "acad/acadgetprop.h"

#include "acad/acadretry.h"
#include "acad/preferencepath.h"

#include "platform/automation/automationvalue.h"
#include "platform/text/lettercase.h"

namespace {

// The logical of an automation VARIANT_BOOL: only -1 is true.
bool isTrueValue(const QVariant &value)
{
    if (kv::isVariantBool(value))
        return value.toInt() == -1;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Double:
        return value.toDouble() == -1.0;
    default:
        return false;
    }
}

} // namespace

QVariant ACADGETPROP(const QString &property)
{
    const QString name = kv::upper(property);
    return acad::withRetry(acad::retryStart(), QVariant(), [&]() -> QVariant {
        const kv::AutomationRef &app = acad::connection().OACAD;
        if (name == u"ACTIVEDOCUMENT")
            return app.get(QStringLiteral("ActiveDocument"));
        if (name == u"CAPTION")
            return app.get(QStringLiteral("Caption"));
        if (name == u"VISIBLE")
            return isTrueValue(app.get(QStringLiteral("Visible")));
        const acad::Release release = acad::currentRelease();
        if (name == u"PRINTERSTYLESHEETPATH" && release == acad::Release::R14)
            return QString();
        const QStringList path = acad::preferencePath(name, release);
        if (path.isEmpty())
            return {};
        return acad::holderOf(app, path).get(path.last());
    });
}
