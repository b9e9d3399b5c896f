#pragma once

#include <QObject>
#include <QVariant>

// The creatable automation object of the program's server: a client that asks
// for "Korvanel2000.Application" gets the one running application object, and
// every member it calls is a member of that object, run on the GUI thread.
class KOR2000COMOBJECT
{
public:
    // The object a create request gives: the running application object; null
    // when none runs.
    static QObject *INIT(const QVariant &x = {});
};
