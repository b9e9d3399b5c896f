/*
 * Both overrides trace why they do nothing and return what callers take as no profile: an empty
 * table name, and false for the merge.
 */
#include "catalogue/services/provisional_catalogueservices.h"

#include "catalogue/services/cataloguetrace.h"

namespace catalogue {

QString ProvisionalCatalogueServices::currentDesignationTable()
{
    qCDebug(lcCatalogue) << "no object profiles yet: no current designation table";
    return {};
}

bool ProvisionalCatalogueServices::updateObjectProfiles()
{
    qCDebug(lcCatalogue) << "no object profiles yet: the profile tables are not merged";
    return false;
}

} // namespace catalogue
