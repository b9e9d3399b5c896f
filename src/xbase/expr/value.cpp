#include "xbase/expr/value.h"

namespace xbase {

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
