#pragma once

// The start-up reorganisation: when the work folder holds REORG.TXT, erases
// the files its lines name, then brings the counter "P_NR" up to date with
// the project table. A line is a file mask relative to the base folder (the
// work folder with "DBK\" removed: its parent for C:\ZONARA\DBK\); lines
// beginning with ";" and blank lines are skipped. A mask that would reach
// outside the base folder (a drive, a leading "\", "..") is passed over and
// logged; only regular files are erased, each logged. A file of a table (an
// index or memo file of its name) is erased only while no process has the
// table open: one that another workstation has open stays, and REORG.TXT is
// written anew with a line for each such file, so that the next start erases
// it; without any, REORG.TXT is erased. The counter becomes the larger of its
// value and the highest project number + 1, deleted projects included, so
// that no number is handed out twice. Reports nothing; the activity log
// names every file and why it stayed.
void CHKREORG();
