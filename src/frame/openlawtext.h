#pragma once

#include <QString>

// Opens a law text or another help file of the SYS folder by its file name,
// with or without extension; the shell's result of the open (above 32:
// success). Shows nothing itself.
int OPENLAWTEXT(const QString &fileName);
