#pragma once

#include <QString>
#include <QVariant>

// Reads one property of the CAD system, under the retry rule: ACTIVEDOCUMENT
// (an object), CAPTION (text), VISIBLE (true only for the automation value
// -1), SUPPORTPATH, ACTIVEPROFILE and PRINTERSTYLESHEETPATH as the release's
// object model holds them (release 14 has no plot-style folder: empty text).
// No value for another symbol, for a property the release lacks, and after
// giving up.
QVariant ACADGETPROP(const QString &property);
