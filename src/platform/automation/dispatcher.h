#pragma once

#include "platform/automation/automationobject.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

namespace kv {

// Calls the tagged members of a QObject by name (automationtags.h), without regard
// to case: automation members through call() and put(), menu commands through
// tryCall(); neither reaches the other's. Arguments and results are automation values (automationvalue.h); a
// missing argument is passed as no value to a QVariant parameter and refused for a
// typed one; a QObject pointer result becomes an AutomationRef.
//
// Every failure raises (kv::raise) an error of the sub-system "OLE Automation
// Client": an unknown name NoMember, a value that does not fit ArgumentType, too
// many or missing arguments ArgumentCount, a disconnected object Disconnected. An
// automation error that the member throws passes unchanged; any other error of the
// member becomes Exception with the member's description. Nothing but a kv::Error
// leaves the dispatcher.
class Dispatcher
{
public:
    // Calls an automation method or reads an automation property: COM clients
    // ask for both at once, so the two are one lookup.
    static QVariant call(QObject *object, const QString &member, const QVariantList &args = {});
    static QVariant call(QObject *object, QStringView member, const QVariantList &args = {})
    {
        return call(object, member.toString(), args);
    }

    // Writes a property; args are the index arguments of a parameterised property.
    static void put(QObject *object, const QString &property, const QVariant &value, const QVariantList &args = {});
    static void put(QObject *object, QStringView property, const QVariant &value, const QVariantList &args = {})
    {
        put(object, property.toString(), value, args);
    }

    // Runs the menu command of that symbol and returns true; returns false,
    // without raising, when the object declares no such command, so that the
    // caller can fall back (a window class of that name). Errors of the command raise.
    static bool tryCall(QObject *object, QStringView command, QVariant *result = nullptr);

    // Whether the object declares an automation method or property read of that name.
    static bool hasMember(const QObject *object, QStringView member);

    // Whether the object declares a menu command of that symbol.
    static bool hasCommand(const QObject *object, QStringView command);

private:
    // Lets an automation object refuse the call before anything is looked up.
    static void screen(QObject *object, AutomationCall::Kind kind, const QString &member, const QVariantList &args);
};

} // namespace kv
