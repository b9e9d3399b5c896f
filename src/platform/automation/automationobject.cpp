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

void AutomationObject::addClientReference()
{
    ++mClientReferences;
}

void AutomationObject::releaseClientReference()
{
    if (mClientReferences > 0 && --mClientReferences == 0)
        lastClientReleased();
}

void AutomationObject::lastClientReleased()
{
}

} // namespace kv
