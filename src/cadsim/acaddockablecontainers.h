#pragma once

#include "cadsim/cadobject.h"

#include <QList>
#include <QVariant>

namespace cadsim {

class AcadDockableContainer;

// The dockable containers of Map (ProgID "AutoCAD.AcadDockableContainers"), each
// holding a control; counted from 0.
class AcadDockableContainers : public CadObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("cadsim/acaddockablecontainer.h")

public:
    explicit AcadDockableContainers(AcadApplication *application);

    // The number of containers.
    Q_INVOKABLE KV_AUTOMATION QVariant Count() const { return int(mContainers.size()); }

    // The container at a position from 0; fails outside the range.
    Q_INVOKABLE KV_AUTOMATION AcadDockableContainer *Item(const QVariant &index) const;

    // A new container holding the control of the ProgID.
    Q_INVOKABLE KV_AUTOMATION AcadDockableContainer *Add(const QString &controlProgId);

    // The containers in order.
    const QList<AcadDockableContainer *> &list() const { return mContainers; }

private:
    QList<AcadDockableContainer *> mContainers;
};

} // namespace cadsim
