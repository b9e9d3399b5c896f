#pragma once

#include "platform/automation/automationobject.h"

#include <QStringList>

// The family's designation server "ZAFSServ.Application" as the object
// management tells it of changes: every call is noted, in order. While the
// fake lives it is a class that can be created under that ProgID, not yet running.
class DesignationServerFake : public kv::AutomationObject
{
    Q_OBJECT

public:
    DesignationServerFake();
    ~DesignationServerFake() override;

    Q_INVOKABLE KV_AUTOMATION void REFRESHOBJLIST() { calls.append(QStringLiteral("REFRESHOBJLIST")); }
    Q_INVOKABLE KV_AUTOMATION void NOTIFY(int code) { calls.append(QStringLiteral("NOTIFY(%1)").arg(code)); }
    Q_INVOKABLE KV_AUTOMATION void SHOWPOPUP() { calls.append(QStringLiteral("SHOWPOPUP")); }

    QStringList calls;
};
