/*
 * Defines the catalogue's logging category under the name korvanel.catalogue.
 */
#include "catalogue/services/cataloguetrace.h"

namespace catalogue {

Q_LOGGING_CATEGORY(lcCatalogue, "korvanel.catalogue")

} // namespace catalogue
