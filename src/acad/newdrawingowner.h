#pragma once

#include <QString>

class QWidget;

namespace acad {

// What the new-drawing dialog needs of the window that opens it: a window to
// belong to and the two properties it hands its outcome back in. The project
// window is the one that implements it.
class NewDrawingOwner
{
public:
    virtual ~NewDrawingOwner() = default;

    // The window the dialog belongs to.
    virtual QWidget *ownerWindow() = 0;

    // The name of the new drawing; empty after Abbrechen.
    virtual void CZEICHNUNG(const QString &name) = 0;

    // Whether the new drawing starts from the template.
    virtual void LPROTOTYP(bool useTemplate) = 0;
};

} // namespace acad
