#include "cadsim/acaddockablecontainers.h"

#include "cadsim/acadapplication.h"
#include "cadsim/acaddockablecontainer.h"

namespace cadsim {

AcadDockableContainers::AcadDockableContainers(AcadApplication *application)
    : CadObject(application, application)
{
}

AcadDockableContainer *AcadDockableContainers::Item(const QVariant &index) const
{
    return mContainers.at(positionArgument(index, mContainers.size()));
}

AcadDockableContainer *AcadDockableContainers::Add(const QString &controlProgId)
{
    auto *container = new AcadDockableContainer(application(), this, controlProgId);
    mContainers.append(container);
    return container;
}

} // namespace cadsim
