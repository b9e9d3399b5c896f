#pragma once

#include "catalogue/services/catalogueservices.h"

namespace catalogue {

// The catalogue's object profiles as the start, the table checks and the
// servers ask for them. The current profile is the one the stores name
// (storedCurrentProfile) when the profile table has it, else "Standard". The
// files it needs are made where they are missing: the profile table with
// "Standard", the template, the profile's designation table as a copy of it.
class ProfileCatalogueServices : public CatalogueServices
{
public:
    QString currentDesignationTable() override;
    QString currentProfileName() override;
    void prepareProfileTable() override;

    // Merges the template into every profile (ProfileUpdate, as
    // UPDATEOBJEKTDBS runs it); raises when the template or the profile table
    // cannot be opened.
    ProfileMerge updateObjectProfiles() override;

private:
    struct Profile
    {
        QString name;
        QString designationTable; // DATEI, trimmed
    };

    Profile currentProfile();
};

// Installs the catalogue's object profiles as the catalogue services.
void installCatalogueServices();

} // namespace catalogue
