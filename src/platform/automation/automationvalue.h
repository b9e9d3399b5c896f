#pragma once

#include <QString>
#include <QVariant>

// Automation values are QVariants:
//   text            QString
//   whole number    int or qint64
//   real number     double
//   logical         bool
//   VARIANT_BOOL    qint16 holding -1 (true) or 0 (false), as COM servers return
//                   their logicals; compares equal to the numbers -1 and 0
//   date            QDate or QDateTime
//   object          kv::AutomationRef
//   array           QVariantList of these values
//   no value        an invalid QVariant (a missing argument, an empty result),
//                   kept apart from false, 0 and the empty text
namespace kv {

// A VARIANT_BOOL: -1 for true, 0 for false.
QVariant variantBool(bool value);

// Whether the value is a VARIANT_BOOL (a qint16).
bool isVariantBool(const QVariant &value);

// The missing value.
inline QVariant noValue() { return QVariant(); }

// Whether the value is the missing value.
inline bool isNoValue(const QVariant &value) { return !value.isValid(); }

// A short German name of the value's kind for messages ("Text", "Zahl", ...).
QString automationTypeName(const QVariant &value);

} // namespace kv
