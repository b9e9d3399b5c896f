/*
 * Registers a factory for each of the eight representation pages, keyed by its class name. Each
 * factory builds its page on the owner window given at creation, with id 0.
 */
#include "representation/representationpages.h"

#include "representation/wdtaobjverwdarstellung.h"
#include "representation/wdtaobjverwdarstellunglin.h"
#include "representation/wdtaobjverwdarstrspoly.h"
#include "representation/wdtaobjverwrs.h"
#include "representation/wdtaobjverwdarstellungbs.h"
#include "representation/wdtaobjverwschraff.h"
#include "representation/wdtaobjverwsymbole.h"
#include "representation/wdtaobjverwvp.h"

#include "catalogue/pages/pageregistry.h"

namespace representation {

void registerRepresentationPages()
{
    // The registry is one shared instance. Only after this runs can a lookup by these names get a
    // real page instead of the placeholder.
    catalogue::PageRegistry &registry = catalogue::PageRegistry::instance();
    // A key must match the name the window looks up exactly; any other spelling leaves that page's
    // placeholder in place.
    registry.add(QStringLiteral("WDTAOBJVERWDARSTELLUNG"),
                 [](QWidget *owner) { return new WDTAOBJVERWDARSTELLUNG(owner, 0); });
    registry.add(QStringLiteral("WDTAOBJVERWVP"), [](QWidget *owner) { return new WDTAOBJVERWVP(owner, 0); });
    registry.add(QStringLiteral("WDTAOBJVERWDARSTRSPOLY"),
                 [](QWidget *owner) { return new WDTAOBJVERWDARSTRSPOLY(owner, 0); });
    registry.add(QStringLiteral("WDTAOBJVERWRS"), [](QWidget *owner) { return new WDTAOBJVERWRS(owner, 0); });
    registry.add(QStringLiteral("WDTAOBJVERWDARSTELLUNGBS"),
                 [](QWidget *owner) { return new WDTAOBJVERWDARSTELLUNGBS(owner, 0); });
    registry.add(QStringLiteral("WDTAOBJVERWDARSTELLUNGLIN"),
                 [](QWidget *owner) { return new WDTAOBJVERWDARSTELLUNGLIN(owner, 0); });
    // Each lambda only creates the page when called. The page receives the owner as its parent
    // window, together with the fixed id 0.
    registry.add(QStringLiteral("WDTAOBJVERWSCHRAFF"), [](QWidget *owner) { return new WDTAOBJVERWSCHRAFF(owner, 0); });
    registry.add(QStringLiteral("WDTAOBJVERWSYMBOLE"),
                 [](QWidget *owner) { return new WDTAOBJVERWSYMBOLE(owner, 0); });
}

} // namespace representation
