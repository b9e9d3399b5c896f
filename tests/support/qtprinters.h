#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// GoogleTest shows Qt texts as texts in the messages of failed expectations,
// not as the bytes of the object.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// One entry a line, so that long lists (log lines, menus) compare at a glance.
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    for (const QString &line : list)
        *out << "\n  \"" << line.toStdString() << '"';
}

// The type beside the value, so that 1 and "1" or false and no value differ.
inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}
