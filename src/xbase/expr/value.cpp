#include "xbase/expr/value.h"

#include <QDateTime>

namespace xbase {

Value Value::fromVariant(const QVariant &variant)
{
    switch (variant.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return variant.toDouble();
    case QMetaType::QDate:
        return variant.toDate();
    case QMetaType::QDateTime:
        return variant.toDateTime().date();
    case QMetaType::Bool:
        return variant.toBool();
    default:
        return variant.toString();
    }
}

QString Value::text() const
{
    const QString *text = std::get_if<QString>(&mData);
    return text ? *text : QString();
}

double Value::number() const
{
    const double *number = std::get_if<double>(&mData);
    return number ? *number : 0.0;
}

QDate Value::date() const
{
    const QDate *date = std::get_if<QDate>(&mData);
    return date ? *date : QDate();
}

bool Value::logical() const
{
    const bool *logical = std::get_if<bool>(&mData);
    return logical ? *logical : false;
}

char typeLetter(ValueType type)
{
    switch (type) {
    case ValueType::Text: return 'C';
    case ValueType::Number: return 'N';
    case ValueType::Date: return 'D';
    case ValueType::Logical: return 'L';
    }
    return 'C';
}

} // namespace xbase
