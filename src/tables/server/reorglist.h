#pragma once

#include <QString>

namespace tables {

// Writes REORG.TXT into the work folder (a folder with trailing backslash): the
// list the next start works through (CHKREORG), here the masks "DBK\*.NTX" and
// "DBK\*.CDX", each ended by CR LF, so that every index file of the work folder
// is built anew. An existing list is replaced whole. False when the file
// could not be written; it is then as it was.
bool writeIndexReorganisation(const QString &workFolder);

} // namespace tables
