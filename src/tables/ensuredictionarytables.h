#pragma once

#include <QString>

namespace tables {

// The folder of the dictionary's readable text in the installation template
// (DATABASE.txt, STRUCTURE.txt, INDEX.txt).
QString dictionarySourceFolder();

// Makes the dictionary tables DATABASE.DBF, STRUCTURE.DBF and INDEX.DBF of the
// work folder: a missing table is generated from the readable text (its fields
// and orders are the dictionary's own rows for it, its records the text's
// rows), a missing index file of a present table is built. The other tables
// shipped as text in the same folder (ZA_CODE.txt), which the dictionary
// describes, are generated in the same way when they are missing. Present
// tables are never written. The start calls it once the prefix exists. The work folder
// defaults to Globals::workFolder. Returns false (with a trace of why) when a
// table could not be made.
bool ensureDictionaryTables(const QString &workFolder = {}, const QString &sourceFolder = dictionarySourceFolder());

} // namespace tables
