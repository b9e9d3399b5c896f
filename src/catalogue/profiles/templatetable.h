#pragma once

#include "catalogue/profiles/templatetext.h"

namespace catalogue {

// Makes the template designation table ZANT of the current folder (the work
// folder) when it is missing: generated from the installation's text, its
// records on the defaults of a new record, written aside and put in place
// when complete, with its index file; an empty table from the dictionary when
// the text cannot be read. A present ZANT.DBF is never written. The start runs
// it once the prefix exists. False, with a trace of why, when no table could be made.
bool ensureTemplateTable(const QString &textFile = templateTextFile());

} // namespace catalogue
