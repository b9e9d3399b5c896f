#include "platform/automation/dbusvaluecodec.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/automationvalue.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDate>
#include <QDateTime>

namespace kv {

namespace {

// No object path of ours is the root.
const QString kNoObjectPath = QStringLiteral("/");

[[noreturn]] void raiseCannotTravel(const QVariant &value)
{
    raise(automationError(AutomationFault::ArgumentType,
                          QStringLiteral("Ein Wert vom Typ %1 kann nicht an einen anderen Prozess gehen.")
                              .arg(automationTypeName(value))));
}

} // namespace

DBusValueCodec::DBusValueCodec(PathOfRef pathOfRef, RefOfPath refOfPath)
    : mPathOfRef(std::move(pathOfRef))
    , mRefOfPath(std::move(refOfPath))
{
}

QVariant DBusValueCodec::encode(const QVariant &value) const
{
    if (!value.isValid())
        return QByteArray();
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return value;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return QVariant::fromValue<qint64>(value.toLongLong());
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
        return QVariant::fromValue<int>(value.toInt());
    case QMetaType::Float:
        return QVariant::fromValue<double>(value.toDouble());
    case QMetaType::QVariantList:
        return encodeList(value.toList());
    default:
        break;
    }
    if (AutomationRef::isObject(value)) {
        const auto ref = value.value<AutomationRef>();
        return QVariant::fromValue(ref.isNull() ? QDBusObjectPath(kNoObjectPath) : mPathOfRef(ref));
    }
    raiseCannotTravel(value);
}

QVariantList DBusValueCodec::encodeList(const QVariantList &values) const
{
    QVariantList list;
    list.reserve(values.size());
    for (const QVariant &value : values)
        list.append(encode(value));
    return list;
}

QVariant DBusValueCodec::decode(const QVariant &wire) const
{
    const QMetaType type = wire.metaType();
    if (type == QMetaType::fromType<QDBusVariant>())
        return decode(wire.value<QDBusVariant>().variant());
    if (type == QMetaType::fromType<QByteArray>())
        return QVariant();
    if (type == QMetaType::fromType<QDBusObjectPath>()) {
        const auto path = wire.value<QDBusObjectPath>();
        return (path.path() == kNoObjectPath ? AutomationRef() : mRefOfPath(path)).toVariant();
    }
    if (type == QMetaType::fromType<QDBusArgument>()) {
        const auto argument = wire.value<QDBusArgument>();
        const QString signature = argument.currentSignature();
        if (signature == QLatin1String("av"))
            return decodeList(wire);
        if (signature == QLatin1String("(iii)")) {
            QDate date;
            argument >> date;
            return date;
        }
        if (signature == QLatin1String("((iii)(iiii)i)")) {
            QDateTime dateTime;
            argument >> dateTime;
            return dateTime;
        }
        raise(automationError(AutomationFault::Transport,
                              QStringLiteral("Unbekannter Werttyp \"%1\" vom Bus.").arg(signature)));
    }
    switch (type.id()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return wire;
    case QMetaType::UChar:
    case QMetaType::UShort:
        return QVariant::fromValue<int>(wire.toInt());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QVariant::fromValue<qint64>(wire.toLongLong());
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &element : wire.toList())
            list.append(decode(element));
        return list;
    }
    default:
        raise(automationError(AutomationFault::Transport,
                              QStringLiteral("Unbekannter Werttyp \"%1\" vom Bus.").arg(QString::fromLatin1(type.name()))));
    }
}

QVariantList DBusValueCodec::decodeList(const QVariant &wire) const
{
    if (wire.metaType() == QMetaType::fromType<QVariantList>())
        return decode(wire).toList();
    if (wire.metaType() != QMetaType::fromType<QDBusArgument>())
        raise(automationError(AutomationFault::Transport, QStringLiteral("Argumentliste erwartet.")));
    const auto argument = wire.value<QDBusArgument>();
    QVariantList values;
    values.reserve(8); // a call's few arguments without growing the list
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant element;
        argument >> element;
        values.append(decode(element.variant()));
    }
    argument.endArray();
    return values;
}

} // namespace kv
