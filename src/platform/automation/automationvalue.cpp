#include "platform/automation/automationvalue.h"

#include "platform/automation/automationref.h"

#include <QDate>
#include <QDateTime>

namespace kv {

QVariant variantBool(bool value)
{
    return QVariant::fromValue<qint16>(value ? -1 : 0);
}

bool isVariantBool(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<qint16>();
}

QString automationTypeName(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("kein Wert");
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return QStringLiteral("Text");
    case QMetaType::Bool:
    case QMetaType::Short:
        return QStringLiteral("logischer Wert");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("Zahl");
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("Datum");
    case QMetaType::QVariantList:
        return QStringLiteral("Array");
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<AutomationRef>())
        return QStringLiteral("Objekt");
    return QString::fromLatin1(value.metaType().name());
}

} // namespace kv
