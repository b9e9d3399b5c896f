#pragma once

#include <QString>

// Creates a new drawing from a template (none when empty), under the retry
// rule: release 15 replaces the single drawing in single-document mode (SDI
// above 0) and opens a further one otherwise, release 14 replaces the drawing,
// another release creates nothing. Then prepares it for the drawing side and
// brings the CAD system to the front, also when the creation was given up.
// True when a drawing was created (callers that only create may ignore it).
bool ACADNEW(const QString &templateFile = {});
