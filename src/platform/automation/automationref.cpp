#include "platform/automation/automationref.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/automationobject.h"
#include "platform/automation/automationvalue.h"
#include "platform/automation/dispatcher.h"

namespace kv {

namespace {

// An object of this process, reached through the dispatcher.
class LocalTarget : public AutomationRef::Target
{
public:
    explicit LocalTarget(QObject *object)
        : mObject(object)
        , mAddress(quintptr(object))
        , mCounted(qobject_cast<AutomationObject *>(object))
    {
        if (mCounted)
            static_cast<AutomationObject *>(object)->addClientReference();
    }

    ~LocalTarget() override
    {
        // The last line: the object may end itself when this was its last reference.
        if (mCounted && mObject)
            static_cast<AutomationObject *>(mObject.data())->releaseClientReference();
    }

    QObject *localObject() const override { return mObject.data(); }

    QVariant call(const QString &member, const QVariantList &args) override
    {
        return Dispatcher::call(alive(member, args), member, args);
    }

    void put(const QString &property, const QVariantList &args, const QVariant &value) override
    {
        Dispatcher::put(alive(property, args), property, value, args);
    }

    // Made when asked: most references are never compared.
    QString identity() const override { return QStringLiteral("local:%1").arg(mAddress, 0, 16); }

private:
    QObject *alive(const QString &member, const QVariantList &args) const
    {
        if (!mObject)
            raise(automationError(AutomationFault::Disconnected,
                                  QStringLiteral("Das Objekt ist nicht mehr vorhanden (%1).").arg(member), args));
        return mObject.data();
    }

    QPointer<QObject> mObject;
    quintptr mAddress; // the object's, also once it has gone
    bool mCounted;     // an automation object, which counts its client references
};

[[noreturn]] void raiseNoObject(const QString &member)
{
    raise(automationError(AutomationFault::NoObject,
                          QStringLiteral("Aufruf von %1 ohne Objekt.").arg(member)));
}

} // namespace

AutomationRef::AutomationRef(QObject *object)
{
    if (object)
        mTarget = std::make_shared<LocalTarget>(object);
}

AutomationRef::AutomationRef(std::shared_ptr<Target> target)
    : mTarget(std::move(target))
{
}

QObject *AutomationRef::object() const
{
    return mTarget ? mTarget->localObject() : nullptr;
}

QVariant AutomationRef::call(const QString &member, const QVariantList &args) const
{
    if (!mTarget)
        raiseNoObject(member);
    return mTarget->call(member, args);
}

AutomationRef AutomationRef::getObject(const QString &property, const QVariantList &args) const
{
    const QVariant value = get(property, args);
    if (!isObject(value))
        raise(automationError(AutomationFault::ArgumentType,
                              QStringLiteral("%1 liefert kein Objekt, sondern %2.")
                                  .arg(property, automationTypeName(value))));
    return value.value<AutomationRef>();
}

void AutomationRef::put(const QString &property, const QVariantList &args, const QVariant &value) const
{
    if (!mTarget)
        raiseNoObject(property);
    mTarget->put(property, args, value);
}

bool AutomationRef::isObject(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<AutomationRef>();
}

AutomationRef AutomationRef::fromVariant(const QVariant &value)
{
    if (!isObject(value))
        raise(automationError(AutomationFault::ArgumentType,
                              QStringLiteral("Objekt erwartet, nicht %1.").arg(automationTypeName(value))));
    return value.value<AutomationRef>();
}

QString AutomationRef::identity() const
{
    return mTarget ? mTarget->identity() : QString();
}

} // namespace kv
