#pragma once

#include <QString>
#include <QVariant>

// Writes one property of the CAD system, under the retry rule, passing the
// value through unchanged: VISIBLE, and SUPPORTPATH, ACTIVEPROFILE and
// PRINTERSTYLESHEETPATH where the release's object model has them. Any other
// symbol (CAPTION too) changes nothing; so does giving up.
void ACADSETPROP(const QString &property, const QVariant &value);
