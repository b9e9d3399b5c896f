#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace kv {

// The classes this process can create by ProgID, like the class registrations of
// COM: several ProgIDs may name one class ("AutoCAD.Application" and
// "AutoCAD.Application.15"), and ProgIDs compare without case. The registry
// entries under HKEY_CLASSES_ROOT that a program writes are separate data; this is
// what create-object consults.
class ProgIdRegistry
{
public:
    // Gives the object for a create request: a new one, or the one of an instance
    // that already runs. The factory keeps ownership; it throws kv::Error when the
    // server cannot start.
    using Factory = std::function<QObject *()>;

    // The registry of the process.
    static ProgIdRegistry &instance();

    // Registers a class under its ProgIDs; replaces an earlier class of that id.
    void registerClass(const QString &classId, const QStringList &progIds, Factory factory);

    // Forgets a class and its ProgIDs.
    void unregisterClass(const QString &classId);

    // Whether a class is registered under the ProgID.
    bool isRegistered(const QString &progId) const;

    // The class id of a ProgID; empty when none is registered.
    QString classIdOf(const QString &progId) const;

    // Creates an object of the ProgID's class. Raises NotRegistered for an unknown
    // ProgID and CreateFailed when the factory fails.
    QObject *create(const QString &progId) const;

    // Raises NotRegistered: no class has the ProgID.
    [[noreturn]] static void raiseNotRegistered(const QString &progId);

private:
    struct Entry
    {
        QStringList progIds;
        Factory factory;
    };

    QHash<QString, Entry> mClasses;    // class id -> entry
    QHash<QString, QString> mProgIds;  // upper-case ProgID -> class id
};

} // namespace kv
