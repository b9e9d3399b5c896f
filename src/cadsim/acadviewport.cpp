/*
 * Constructs the viewport object as a child of the given parent.
 */
#include "cadsim/acadviewport.h"

namespace cadsim {

AcadViewport::AcadViewport(AcadApplication *application, QObject *parent)
    : CadObject(application, parent)
{
}

} // namespace cadsim
