/*
 * Registers a factory for each of the three object-management pages under its class name, so the
 * page registry can build that page by name for an owner window.
 */
#include "catalogue/objectpages/objectpages.h"

#include "catalogue/objectpages/wdtaobjverwart.h"
#include "catalogue/objectpages/wdtaobjverwinfo.h"
#include "catalogue/objectpages/wdtaobjverwlayer.h"

#include "catalogue/pages/pageregistry.h"

namespace catalogue {

void registerObjectPages()
{
    PageRegistry &registry = PageRegistry::instance();
    // Each factory makes a new page for the given owner with id 0.
    registry.add(QStringLiteral("WDTAOBJVERWART"), [](QWidget *owner) { return new WDTAOBJVERWART(owner, 0); });
    registry.add(QStringLiteral("WDTAOBJVERWINFO"), [](QWidget *owner) { return new WDTAOBJVERWINFO(owner, 0); });
    registry.add(QStringLiteral("WDTAOBJVERWLAYER"), [](QWidget *owner) { return new WDTAOBJVERWLAYER(owner, 0); });
}

} // namespace catalogue
