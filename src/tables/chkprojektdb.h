#pragma once

// Makes sure the project table PROJEKTE.DBF of the work folder exists with its
// memo file and its index file, and converts a register of the older layout.
//
// - No table: an empty one is created (PROJEKTE.DBF, .FPT, .CDX with both orders).
// - The older layout (a field NAME and no P_NAME, memo in PROJEKTE.DBT): the
//   pair is moved to x_PROJEKTE.DBF/.DBT (never over existing files; then
//   nothing is converted and the table stays) and each record that is not
//   deleted becomes a project: P_NR from the counter "P_NR", P_NAME from NAME,
//   every other field from the old field of its name. A conversion that fails
//   is undone: the old pair comes back under its name.
// - A table whose memo file is missing gets an empty one and keeps its records;
//   the memo references into the lost file are cleared (logged).
// - A missing index file is rebuilt over the records.
// True when PROJEKTE.DBF exists at the end and no conversion failed. Shows no
// message; errors of the table layer reach the error handler in force.
bool CHKPROJEKTDB();
