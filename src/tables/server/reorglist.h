#pragma once

#include <QString>

namespace tables {

// Writes REORG.TXT into the work folder (a folder with trailing backslash): the
// list the next start works through (CHKREORG), here the masks "DBK\*.NTX" and
// "DBK\*.CDX", each ended by CR LF, so that every index file of the work folder
// is built anew. An existing list is replaced whole. False when the file
// could not be written; it is then as it was.
bool writeIndexReorganisation(const QString &workFolder);

// What became of a file the reorganisation was to erase.
enum class ReorganisedFile {
    Erased,
    NotErased,     // it could not be erased
    OpenHere,      // its table is open in this process: it stays
    OpenElsewhere, // its table is open at another workstation: it stays
};

// The table a file of the reorganisation belongs to: the DBF of its base name
// in its folder ("PROJEKTE.CDX" and "PROJEKTE.FPT" belong to PROJEKTE.DBF, a
// table to itself), as our tables name their index and memo files.
QString tableOfFile(const QString &path);

// Erases a file the reorganisation names (a Windows-form path). A file of a
// table is erased only while no handle of this or another process has the
// table open, under the claim an exclusive open takes: a workstation that
// keeps writing into an index file must never find it gone and another built
// beside it. A file without a table is simply erased. The journal beside an
// erased index file (its name with ".jnl" appended) goes with it.
ReorganisedFile eraseReorganisedFile(const QString &path);

// The activity log's line for what became of a file: "Reorganisation: Datei
// ... gelöscht", or which table kept it and until when; empty for a file that
// could not be erased (the trace names it).
QString reorganisationNote(const QString &path, ReorganisedFile outcome);

} // namespace tables
