#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace kv {

// Upper case as Windows maps Windows-1252 letters: one letter to one letter,
// "ß" stays "ß". Use this on data, never QString::toUpper.
QChar upperChar(QChar ch);
QString upper(QStringView text);

// Lower case, the inverse mapping of upper().
QChar lowerChar(QChar ch);
QString lower(QStringView text);

// Whole-text comparison without regard to case, in the same mapping.
bool equalsNoCase(QStringView a, QStringView b);

} // namespace kv
