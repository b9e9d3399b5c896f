#pragma once

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace kv {

// A reference to an automation object, as a client holds it: in this process or
// in another one (over D-Bus). Calls go by member name; every failure raises a
// kv::Error of the sub-system "OLE Automation Client" (automationerror.h). A
// reference does not keep its object alive: once the object is gone, quit or
// disconnected, calls raise AutomationFault::Disconnected.
class AutomationRef
{
public:
    // How a reference reaches its object.
    class Target
    {
    public:
        virtual ~Target() = default;
        // The object when it lives in this process and still exists.
        virtual QObject *localObject() const { return nullptr; }
        // Calls a method or reads a property.
        virtual QVariant call(const QString &member, const QVariantList &args) = 0;
        // Writes a property (args: the index arguments of a parameterised property).
        virtual void put(const QString &property, const QVariantList &args, const QVariant &value) = 0;
        // Equal for two targets of the same object.
        virtual QString identity() const = 0;
    };

    // The empty reference (calls raise AutomationFault::NoObject).
    AutomationRef() = default;

    // A reference to an object of this process.
    explicit AutomationRef(QObject *object);

    // A reference through another target (a transport).
    explicit AutomationRef(std::shared_ptr<Target> target);

    // True for the empty reference.
    bool isNull() const { return !mTarget; }

    // The object when it lives in this process and still exists, else nullptr.
    QObject *object() const;

    // Calls a method (or reads a property) by name.
    QVariant call(const QString &member, const QVariantList &args = {}) const;

    // Reads a property by name; the same as call(), as COM clients pass both flags.
    QVariant get(const QString &property, const QVariantList &args = {}) const { return call(property, args); }

    // Reads a property that holds an object; raises ArgumentType for another value.
    AutomationRef getObject(const QString &property, const QVariantList &args = {}) const;

    // Writes a property.
    void put(const QString &property, const QVariant &value) const { put(property, {}, value); }

    // Writes a parameterised property.
    void put(const QString &property, const QVariantList &args, const QVariant &value) const;

    // The reference as an automation value.
    QVariant toVariant() const { return QVariant::fromValue(*this); }

    // Whether the value holds an object reference.
    static bool isObject(const QVariant &value);

    // The reference in a value; raises ArgumentType when it holds none.
    static AutomationRef fromVariant(const QVariant &value);

    // How the reference reaches its object; nullptr for the empty reference.
    const Target *target() const { return mTarget.get(); }

    // Text that is equal for two references to one object.
    QString identity() const;

    // Equal when both reach the same object (two empty references are equal).
    bool operator==(const AutomationRef &other) const { return identity() == other.identity(); }
    bool operator!=(const AutomationRef &other) const { return !(*this == other); }

private:
    std::shared_ptr<Target> mTarget;
};

} // namespace kv

Q_DECLARE_METATYPE(kv::AutomationRef)
