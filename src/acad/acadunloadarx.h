#pragma once

#include <QStringList>

// Unloads those of the named ARX applications that the CAD system lists as
// loaded: each name upper-cased, with ".ARX" appended unless it contains it,
// compared as a whole with the upper-cased list. Names not loaded are passed
// over; when the list cannot be had nothing is unloaded.
void ACADUNLOADARX(const QStringList &names);
