#pragma once

#include <QString>
#include <QUuid>

// The class id of the program's automation server: one fixed GUID, the same
// in every registry key of the server.
class CLSID_KOR2000
{
public:
    // The class id, given as its eleven parts.
    CLSID_KOR2000();

    // The GUID.
    const QUuid &uuid() const { return mUuid; }

    // Its braced text form in upper case, as the registry keys carry it.
    QString text() const;

private:
    QUuid mUuid;
};
