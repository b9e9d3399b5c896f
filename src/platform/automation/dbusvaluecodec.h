#pragma once

#include "platform/automation/automationref.h"

#include <QDBusObjectPath>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace kv {

// Automation values on the bus. Every value travels as a D-Bus variant holding:
//   no value           an empty byte array (ay), a type no automation value has
//   text               s          whole number   i, or x beyond 32 bits
//   real number        d          logical        b
//   VARIANT_BOOL       n (-1 or 0)
//   date               (iii) year, month, day; a date and time as ((iii)(iiii)i)
//   array              av, each element encoded the same way
//   object reference   o, the object path its server handed out; the empty
//                      reference (no object, COM's Nothing) the root path "/"
// Anything else cannot travel and raises ArgumentType.
class DBusValueCodec
{
public:
    // Gives the path of a reference that is to travel; raises when it cannot.
    using PathOfRef = std::function<QDBusObjectPath(const AutomationRef &)>;
    // Gives the reference for a path that arrived.
    using RefOfPath = std::function<AutomationRef(const QDBusObjectPath &)>;

    // A codec that turns references into paths and back through the two functions.
    DBusValueCodec(PathOfRef pathOfRef, RefOfPath refOfPath);

    // The value to put into a D-Bus variant.
    QVariant encode(const QVariant &value) const;

    // A list for an "av" argument.
    QVariantList encodeList(const QVariantList &values) const;

    // The automation value of a received variant (or of its contents).
    QVariant decode(const QVariant &wire) const;

    // The values of a received "av" argument.
    QVariantList decodeList(const QVariant &wire) const;

private:
    PathOfRef mPathOfRef;
    RefOfPath mRefOfPath;
};

} // namespace kv
