#pragma once

#include <QString>

namespace xbase {
class Table;
}

namespace tables {

// This computer's name (gcComputerName) as the creator field ERZEUGER of the
// project table holds it: cut to the field's width in the table's code page,
// as a put into the field cuts it, without trailing blanks. The wizard stores
// it; the explorer compares a project's creator with it, so that a host name
// longer than the field still finds the projects made here.
QString projectCreator(const xbase::Table &projects);

} // namespace tables
