#pragma once

#include <QString>

class dbFlBilDef;

// The names of a schema's elements are their identity: children name their
// parent by it, the editor's tree finds items by it and the evaluation walks
// upwards by it. These checks come before an element is written, so that no
// name is cut by its field, twice in a schema, or the sum node's marker.
namespace balances {

// Why an element of the schema may not be named so (in German, for a warning);
// empty when it may. Refused: "ROOT" in any case, a name longer than the NAME
// field, and a name that an element of the schema already bears (upper case,
// trailing blanks aside).
QString refusedElementName(dbFlBilDef &elements, int schema, const QString &name);

// Why an area with that key number cannot be stored (longer than the CODE_NR
// field); empty when it can.
QString refusedAreaCode(dbFlBilDef &elements, const QString &code);

} // namespace balances
