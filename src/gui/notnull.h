#pragma once

#include <QVariant>

// Sets the variable to the value unless the value is no value.
inline void NOTNULL(QVariant &variable, const QVariant &value)
{
    if (value.isValid())
        variable = value;
}
