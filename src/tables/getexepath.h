#pragma once

#include <QString>

// The folder of the running program in upper case with a trailing backslash:
// the folder the program was started in as a Windows-form path (its work
// folder, Globals::workFolder); empty when none is set.
QString GETEXEPATH();
