#pragma once

#include <QString>

namespace xbase {
class Table;
}

// The two forms in which the object management exports its current
// designation: a one-record copy of the designation table with its memo file.
namespace catalogue {

// The table pair of an export file: its name with ".DBF" and ".FPT" for its
// extension, the base name's case kept.
QString exportTableOf(const QString &file);
QString exportMemoOf(const QString &file);

// The exchange file (.FED): the pair made in a private folder inside file's
// folder under the base name of file, zipped into file (which it replaces
// only when complete) and removed with the folder. Nothing else is left in
// the folder. False, with the reason in German in why.
bool writeDesignationArchive(xbase::Table &source, const QString &file, QString *why);

// The plain form: the pair written beside file, an existing pair replaced
// whole (tables::writeTableCopy). False, with the reason in German in why.
bool writeDesignationPair(xbase::Table &source, const QString &file, QString *why);

} // namespace catalogue
