#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace kv {

// The running objects of this process, like COM's running-object table: an object
// registered under one ProgID of a class is found under every ProgID of that class
// (progidregistry.h). An entry ends when it is revoked, when its object is
// destroyed, or when the clock (kv::Clock) passes the time given to revokeAt().
class RunningObjectTable
{
public:
    // The table of the process.
    static RunningObjectTable &instance();

    // Registers the running object of the ProgID's class and returns the cookie that
    // revokes it. Raises NotRegistered when no class has that ProgID.
    int registerObject(const QString &progId, QObject *object);

    // Removes the entry at once.
    void revoke(int cookie);

    // Keeps the entry until the clock reaches clockMs (kv::Clock::nowMs()), then
    // drops it: a server that lingers after it quit.
    void revokeAt(int cookie, qint64 clockMs);

    // The running object of the ProgID's class (the latest registered), or nullptr.
    QObject *activeObject(const QString &progId);

private:
    struct Entry
    {
        int cookie = 0;
        QString classId;
        QPointer<QObject> object;
        qint64 revokeAtMs = -1;  // -1: until revoked
    };

    void dropEnded();

    QList<Entry> mEntries;
    int mNextCookie = 1;
};

} // namespace kv
