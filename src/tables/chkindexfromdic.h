#pragma once

#include <QString>

namespace xbase {
class Table;
}

// Creates on an open table server the orders the dictionary lists for a name
// (whole name, trimmed, without case), in their order, each in its index file.
// Stops at the first order that cannot be created. True when every listed
// order was created; false when one failed or the dictionary lists none.
bool CHKINDEXFROMDIC(xbase::Table &server, const QString &dictionaryName);
