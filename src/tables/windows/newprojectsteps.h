#pragma once

#include <QString>

namespace tables {

// The steps of the new-project wizard: 1 the name, 2 to 7 the six data
// folders, 8 the description.
inline constexpr int kFirstNewProjectStep = 1;
inline constexpr int kLastNewProjectStep = 8;

// One step: the caption of its group box, the explanation shown above the
// edit field (empty on the description step) and the project-table field it fills.
struct NewProjectStep
{
    QString caption;
    QString info;
    QString field;
};

// The step of that number (1 to 8).
const NewProjectStep &newProjectStep(int step);

// Whether the step asks for a folder (steps 2 to 7).
bool isFolderStep(int step);

// The folder proposed for the step after leavingStep (3 to 6) when none is held
// for it: a sibling of the folder just kept when its last part is the one the
// step expects ("...\Hafen\CAD" leaving the raster step gives "...\Hafen\SACHDAT"),
// else that folder unchanged.
QString siblingFolder(const QString &kept, int leavingStep);

} // namespace tables
