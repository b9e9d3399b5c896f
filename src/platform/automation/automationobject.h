#pragma once

#include "platform/automation/automationtags.h"

#include <QObject>
#include <QString>
#include <QVariantList>

namespace kv {

// One call as it reaches an automation object.
struct AutomationCall
{
    enum Kind { Call, Put };

    Kind kind = Call;
    QString member;     // as the client wrote it
    QVariantList args;  // for a write: the arguments, then the new value last
};

// Base of objects that serve automation clients. Any QObject with tagged members
// can be called through kv::Dispatcher; this base adds what a server needs beyond
// that: a look at every call before it runs, and cutting clients off (after Quit,
// old references raise).
class AutomationObject : public QObject
{
    Q_OBJECT

public:
    explicit AutomationObject(QObject *parent = nullptr);

    // Cuts this object and its automation children off: every later call raises
    // AutomationFault::Disconnected.
    void disconnectClients();

    // Whether disconnectClients() has run.
    bool isDisconnected() const { return mDisconnected; }

    // How many client references of this process reach the object: copies of
    // one AutomationRef count once, as one COM interface pointer does.
    int clientReferences() const { return mClientReferences; }

    // Counts a client reference in and out (AutomationRef does this).
    void addClientReference();
    void releaseClientReference();

protected:
    friend class Dispatcher;

    // Runs when the last client reference has gone, as COM's final Release:
    // a server object may end itself here (nothing of it is touched after).
    // Does nothing here.
    virtual void lastClientReleased();

    // Sees every call before the member is looked up, also calls of names that do
    // not exist. Throws kv::Error to refuse it (busy, failing). Does nothing here.
    virtual void screenCall(const AutomationCall &call);

private:
    bool mDisconnected = false;
    int mClientReferences = 0;
};

} // namespace kv
