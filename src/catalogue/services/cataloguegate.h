#pragma once

class QWidget;

namespace catalogue {

// The password gate before the catalogue opens: with a password set, asks for
// it (masked) and refuses a wrong one with the error box; a store that cannot
// be read refuses as well. A password still kept in the clear is replaced by
// its digest at its first right entry. True when the catalogue may open;
// false, after the box or a cancelled prompt, when not.
bool passCatalogueGate(QWidget *owner);

} // namespace catalogue
