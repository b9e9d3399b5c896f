#pragma once

#include "cadsim/cadobject.h"

#include <QString>
#include <QVariant>

namespace cadsim {

// One dockable container with its control.
class AcadDockableContainer : public CadObject
{
    Q_OBJECT

public:
    AcadDockableContainer(AcadApplication *application, QObject *parent, const QString &controlProgId);

    // The title of the container.
    Q_INVOKABLE KV_AUTOMATION QString Caption() const { return mCaption; }
    Q_INVOKABLE KV_PROPPUT void Caption(const QVariant &value);

    // Shows the control's property pages (the journal records it).
    Q_INVOKABLE KV_AUTOMATION void ShowPropPages() {}

    // Hands the control a server object.
    Q_INVOKABLE KV_AUTOMATION void NewServer(const QVariant &server);

    // The interface of the control it holds, asked for by the control's ProgID
    // (without case): the container itself, or no object when it holds another
    // control. A refusal is an answer, not an error, as with QueryInterface.
    Q_INVOKABLE KV_AUTOMATION AcadDockableContainer *QueryInterface(const QString &interfaceName);

    // The ProgID of the control it holds.
    const QString &controlProgId() const { return mControlProgId; }

    // The server object last handed over, or no value.
    const QVariant &server() const { return mServer; }

private:
    QString mControlProgId;
    QString mCaption;
    QVariant mServer;
};

} // namespace cadsim
