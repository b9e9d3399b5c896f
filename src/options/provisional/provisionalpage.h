#pragma once

#include "options/extraspage.h"

class QLabel;

namespace options {

// Stands in for a page of the options dialog whose settings are not built
// yet (AutoCAD, additional software, Topobase): it says so, loads nothing and
// saves nothing, so that no stored value is touched.
class ProvisionalPage : public ExtrasPage
{
    Q_OBJECT

public:
    // The page named by the form resource it stands in for.
    ProvisionalPage(WDLGEXTRAS *owner, const QString &resourceId);

    // Saves nothing.
    void SAVE() override {}
};

} // namespace options
