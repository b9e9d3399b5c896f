#pragma once

#include <QString>

// Puts the suite's folders (SYS, PRG, GFK, USR, MNU, and DGM for Korvanel when
// it holds AUTOTERR.ARX) that the CAD system's support path lacks in front of
// it, telling the user, and sets the plot-style folder the options choose.
// sysPath is the suite's SYS folder ending in "\SYS\"; application says whose
// folders are wanted. True when nothing had to be added. Raises when the
// support path cannot be read.
bool ChkAcadSupportPath(const QString &sysPath, const QString &application);
