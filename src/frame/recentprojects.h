#pragma once

#include "gui/menu.h"

#include <QString>
#include <QStringList>

namespace frame {

// The recent-projects list: the five text values "1" to "5" of the product
// key's subkey Projekte, slot 1 the project opened last. A value holds the
// project name as it was opened (not trimmed, case kept); an empty or missing
// value is a free slot.

// The five values, slot 1 first; a missing value reads as the empty text.
QStringList recentProjects();

// Puts a name at the top of the list and writes all five values back. A name
// that is not in the list pushes the others down by one and the fifth out; a
// name further down moves up from its lowest slot, and the ones above it move
// down by one; at the top nothing changes. Names compare whole, case counts.
void moveRecentProjectToTop(const QString &name);

// Takes a project out of the list (every slot whose name, without trailing
// blanks, is the name) and closes the gap; the slots below move up and the
// last ones stay free. Writes all five values back when it was there.
void dropRecentProject(const QString &name);

// The menu item of a slot's project: the command OPENPROJECT<slot>, the
// caption "&" + slot + " " + the name (an "&" of the name shows as it is),
// and the status-bar text "Projekt <name> öffnen" in the chosen language.
HyperLabel recentProjectLabel(int slot, const QString &name);

// The project name that a recent-projects item shows.
QString recentProjectName(const HyperLabel &label);

} // namespace frame
