#pragma once

#include "catalogue/services/catalogueservices.h"

namespace catalogue {

// Stands in for the designation catalogue until it exists: it knows no object
// profile, so it names no current designation table and runs no merge, and
// says so in the trace.
class ProvisionalCatalogueServices : public CatalogueServices
{
public:
    QString currentDesignationTable() override;
    bool updateObjectProfiles() override;
};

} // namespace catalogue
