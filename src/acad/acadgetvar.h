#pragma once

#include <QString>
#include <QVariant>

// Reads one system variable of the CAD system (ACADVER, USERS1, MEASUREMENT)
// from its active drawing, under the retry rule. The value as the CAD system
// gives it; the logical false after giving up.
QVariant ACADGETVAR(const QString &variable);
