#include "platform/automation/progidregistry.h"

#include "platform/automation/automationerror.h"
#include "platform/text/lettercase.h"

namespace kv {

ProgIdRegistry &ProgIdRegistry::instance()
{
    static ProgIdRegistry registry;
    return registry;
}

void ProgIdRegistry::registerClass(const QString &classId, const QStringList &progIds, Factory factory)
{
    unregisterClass(classId);
    mClasses.insert(classId, Entry{progIds, std::move(factory)});
    for (const QString &progId : progIds)
        mProgIds.insert(upper(progId), classId);
}

void ProgIdRegistry::unregisterClass(const QString &classId)
{
    const auto it = mClasses.constFind(classId);
    if (it == mClasses.constEnd())
        return;
    for (const QString &progId : it->progIds) {
        if (mProgIds.value(upper(progId)) == classId)
            mProgIds.remove(upper(progId));
    }
    mClasses.erase(it);
}

bool ProgIdRegistry::isRegistered(const QString &progId) const
{
    return mProgIds.contains(upper(progId));
}

QString ProgIdRegistry::classIdOf(const QString &progId) const
{
    return mProgIds.value(upper(progId));
}

QObject *ProgIdRegistry::create(const QString &progId) const
{
    const auto it = mClasses.constFind(classIdOf(progId));
    if (it == mClasses.constEnd())
        raiseNotRegistered(progId);
    // Copy: the factory may register or unregister classes while it runs.
    const Factory factory = it->factory;
    QObject *object = nullptr;
    try {
        object = factory();
    } catch (const Error &error) {
        raise(automationError(AutomationFault::CreateFailed,
                              QStringLiteral("%1 konnte nicht gestartet werden: %2").arg(progId, error.description())));
    }
    if (!object)
        raise(automationError(AutomationFault::CreateFailed,
                              QStringLiteral("%1 konnte nicht gestartet werden.").arg(progId)));
    return object;
}

void ProgIdRegistry::raiseNotRegistered(const QString &progId)
{
    raise(automationError(AutomationFault::NotRegistered,
                          QStringLiteral("Ungültige Klassenzeichenfolge: %1 ist nicht registriert.").arg(progId)));
}

} // namespace kv
