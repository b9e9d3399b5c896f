#pragma once

#include <QString>

#include <memory>

namespace catalogue {

// What the start-up and the table checks ask of the designation catalogue.
// The catalogue installs its own implementation; until it does, a provisional
// one answers that it cannot (provisional_catalogueservices.h).
class CatalogueServices
{
public:
    virtual ~CatalogueServices() = default;

    // The designation table of the current object profile, a Windows-form path
    // or a bare name in the work folder ("ZANT0001"); empty when none is known.
    virtual QString currentDesignationTable() = 0;

    // Merges the template designation table into the table of every object
    // profile; false when the merge could not run at all.
    virtual bool updateObjectProfiles() = 0;
};

// The implementation in force (GUI thread).
CatalogueServices &catalogueServices();

// Installs an implementation; none restores the provisional one.
void setCatalogueServices(std::unique_ptr<CatalogueServices> services);

} // namespace catalogue
