#pragma once

#include "platform/automation/automationobject.h"

#include <QStringList>

// The family's designation server "ZAFSServ.Application" as the profile
// window tells it of the current profile: every profile it is told, in order.
// While the fake lives it is a class that can be created under that ProgID.
class ProfileServerFake : public kv::AutomationObject
{
    Q_OBJECT

public:
    ProfileServerFake();
    ~ProfileServerFake() override;

    Q_INVOKABLE KV_AUTOMATION void OPENSERVER(const QString &profile) { openedProfiles.append(profile); }

    QStringList openedProfiles;
};
