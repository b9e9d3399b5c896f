#include "acad/_MapClasses/iacadapplication.h"

#include "platform/automation/activation.h"

void IACADAPPLICATION::create(const QString &progId)
{
    mObject = kv::createObject(progId);
}

kv::AutomationRef IACADAPPLICATION::Preferences() const
{
    return mObject.getObject(QStringLiteral("Preferences"));
}

kv::AutomationRef IACADAPPLICATION::ActiveDocument() const
{
    return mObject.getObject(QStringLiteral("ActiveDocument"));
}

QString IACADAPPLICATION::Caption() const
{
    return mObject.get(QStringLiteral("Caption")).toString();
}

QVariant IACADAPPLICATION::Quit() const
{
    return mObject.call(QStringLiteral("Quit"));
}
