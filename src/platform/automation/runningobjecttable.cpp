#include "platform/automation/runningobjecttable.h"

#include "platform/automation/progidregistry.h"
#include "platform/clock/clock.h"

namespace kv {

RunningObjectTable &RunningObjectTable::instance()
{
    static RunningObjectTable table;
    return table;
}

int RunningObjectTable::registerObject(const QString &progId, QObject *object)
{
    const QString classId = ProgIdRegistry::instance().classIdOf(progId);
    if (classId.isEmpty())
        ProgIdRegistry::raiseNotRegistered(progId);
    const int cookie = mNextCookie++;
    mEntries.append(Entry{cookie, classId, object});
    return cookie;
}

void RunningObjectTable::revoke(int cookie)
{
    mEntries.removeIf([cookie](const Entry &entry) { return entry.cookie == cookie; });
}

void RunningObjectTable::revokeAt(int cookie, qint64 clockMs)
{
    for (Entry &entry : mEntries) {
        if (entry.cookie == cookie)
            entry.revokeAtMs = clockMs;
    }
    dropEnded();
}

QObject *RunningObjectTable::activeObject(const QString &progId)
{
    dropEnded();
    const QString classId = ProgIdRegistry::instance().classIdOf(progId);
    if (classId.isEmpty())
        return nullptr;
    for (auto it = mEntries.crbegin(); it != mEntries.crend(); ++it) {
        if (it->classId == classId)
            return it->object.data();
    }
    return nullptr;
}

void RunningObjectTable::dropEnded()
{
    const qint64 now = Clock::instance().nowMs();
    mEntries.removeIf([now](const Entry &entry) {
        return !entry.object || (entry.revokeAtMs >= 0 && now >= entry.revokeAtMs);
    });
}

} // namespace kv
