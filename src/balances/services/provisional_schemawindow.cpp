#include "balances/services/schemawindow.h"

#include "platform/ui/uiservices.h"

namespace balances {

// Stands in for the schema editor until the balances exist: it tells the user
// and opens nothing.
QWidget *createSchemaWindow(QWidget *owner)
{
    kv::ui().messages->show({.owner = owner,
                             .text = QStringLiteral("Die Verwaltung der Flächenbilanzen ist in dieser Version noch nicht "
                                                    "verfügbar."),
                             .caption = QStringLiteral("Flächenbilanz"),
                             .icon = kv::MessageIcon::Information});
    return nullptr;
}

} // namespace balances
