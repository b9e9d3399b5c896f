#pragma once

#include <QObject>
#include <QString>

namespace kv {

// Who the automation call that runs now comes from: a client on the bus by its
// unique bus name (":1.42"), the same for every call of its connection until it
// leaves the bus; a caller inside this process, and any code outside a call
// from the bus, is the empty name. A server that keeps state between calls
// keeps it per caller, so that two clients never act on each other's state.
QString automationCaller();

// Makes a client the caller while the scope lasts (the bus server, around one call).
class AutomationCallerScope
{
public:
    explicit AutomationCallerScope(const QString &caller);
    ~AutomationCallerScope();
    AutomationCallerScope(const AutomationCallerScope &) = delete;
    AutomationCallerScope &operator=(const AutomationCallerScope &) = delete;

private:
    QString mPrevious;
};

// Tells those who keep state per caller that a client has left the bus.
class AutomationCallers : public QObject
{
    Q_OBJECT

public:
    // The process-wide announcer.
    static AutomationCallers &instance();

    // The bus server: the client has left the bus; its state can go.
    void announceLeft(const QString &caller) { emit left(caller); }

signals:
    // A client left the bus.
    void left(const QString &caller);
};

} // namespace kv
