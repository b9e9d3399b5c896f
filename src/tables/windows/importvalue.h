#pragma once

#include "xbase/fielddef.h"

#include <QString>
#include <QVariant>

#include <optional>

// The value of a field of another table as a field of the register takes it:
// as it is where its type fits the field, else through its text form
// ("12.5", "01.02.2024", "T"). None where it does not fit even so: a number
// wider than the field, a text that is no number, date or logical value, bytes.
std::optional<QVariant> fittingValue(const xbase::FieldDef &field, const QVariant &value);

// The text form of a field value: text as it is, numbers with "." as the
// decimal separator, dates as "dd.mm.yyyy", logical values as "T" or "F";
// empty for bytes.
QString textForm(const QVariant &value);
