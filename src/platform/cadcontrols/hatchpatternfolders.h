#pragma once

#include "platform/cadcontrols/listboxentry.h"

#include <QStringList>

namespace cadcontrols {

// The pattern files ("*.PAT", any case) of the folders, each given with drive
// and trailing backslash: one entry per file with the file's name as stored
// for text and its folder as given for value, in the order of a sorted list
// box. A file in two folders gives two entries; a missing folder gives none.
QList<ListBoxEntry> patternFileEntries(const QStringList &folders);

} // namespace cadcontrols
