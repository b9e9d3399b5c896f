#pragma once

// The start-up reorganisation: when the work folder holds REORG.TXT, erases
// the files its lines name, then erases REORG.TXT and brings the counter
// "P_NR" up to date with the project table. A line is a file mask relative to
// the base folder (the work folder with "DBK\" removed: its parent for
// C:\ZONARA\DBK\); lines beginning with ";" and blank lines are skipped. A mask
// that would reach outside the base folder (a drive, a leading "\", "..") is
// passed over and logged; only regular files are erased, each logged. The
// counter becomes the larger of its value and the highest project number + 1,
// deleted projects included, so that no number is handed out twice. Reports
// nothing.
void CHKREORG();
