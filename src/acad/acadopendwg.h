#pragma once

#include <QString>

// Brings a project drawing into the CAD system, made visible: an existing file
// is opened (or activated when it is open already) and prepared for the drawing
// side; a missing one is created from the template (none when empty) and saved
// under the file's path, but only when a drawing was in fact created, so that
// no other drawing goes on under the new name. True when the file did not
// exist, whatever the CAD system made of it.
bool ACADOPENDWG(const QString &file, const QString &templateFile = {});
