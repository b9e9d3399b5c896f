#pragma once

#include <QString>

class DBOBJPROF;

// Saves a profile record as the profile window makes one: its number from the
// counter "OBJPROF", its table "ZANT" and the number in four digits. The
// table itself is not made.
void addProfile(DBOBJPROF &profiles, const QString &name, const QString &info);
