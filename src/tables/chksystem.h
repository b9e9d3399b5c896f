#pragma once

// Makes sure the counter table of the work folder exists and rebuilds its
// index AUTOINC.CDX on UPPER(SEARCHKEY): changes to the work folder, creates
// the table when missing and opens it exclusively. False when any step fails,
// also when another user has the table open; reports nothing.
bool CHKSYSTEM();
