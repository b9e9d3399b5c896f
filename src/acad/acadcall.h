#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// Performs one action of the CAD system, under the retry rule: QUIT, LISTARX
// (the names of the loaded ARX applications), LOADARX and UNLOADARX (args: the
// name), SAVEAS and OPEN (args: the file; release 15 activates an open drawing
// of the same full path, without case, instead of opening it again),
// ZOOMEXTENTS. The CAD system's answer, or no value (also for any other action
// and after giving up).
QVariant ACADCALL(const QString &action, const QVariantList &args = {});
