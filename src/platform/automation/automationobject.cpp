#include "platform/automation/automationobject.h"

namespace kv {

AutomationObject::AutomationObject(QObject *parent)
    : QObject(parent)
{
}

void AutomationObject::disconnectClients()
{
    mDisconnected = true;
    const QList<AutomationObject *> children = findChildren<AutomationObject *>();
    for (AutomationObject *child : children)
        child->mDisconnected = true;
}

void AutomationObject::screenCall(const AutomationCall &)
{
}

} // namespace kv
