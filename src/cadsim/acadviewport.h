#pragma once

#include "cadsim/cadobject.h"

namespace cadsim {

// The view of a drawing.
class AcadViewport : public CadObject
{
    Q_OBJECT

public:
    AcadViewport(AcadApplication *application, QObject *parent);

    // Zooms to the drawing's extents (the journal records it).
    Q_INVOKABLE KV_AUTOMATION void ZoomExtents() {}
};

} // namespace cadsim
