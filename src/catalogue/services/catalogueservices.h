#pragma once

#include <QString>

#include <memory>

namespace catalogue {

// What the merge of the template into the object profiles came to.
struct ProfileMerge
{
    bool ran = false;              // false: it could not run at all
    bool complete = false;         // every profile table and every designation was merged
    bool structureChanged = false; // a profile table was written anew with the template's fields
};

// What the start-up, the table checks and the catalogue's servers ask of the
// designation catalogue's object profiles. The program installs the catalogue's
// own implementation at start (catalogue/profiles); until one is installed the
// answers are those of a catalogue without profiles: no current table, no
// merge, nothing made.
class CatalogueServices
{
public:
    virtual ~CatalogueServices() = default;

    // The designation table of the current object profile, a Windows-form path
    // or a bare name in the work folder ("ZANT0001"); empty when none is known.
    virtual QString currentDesignationTable();

    // The name of the current object profile; empty when none is known.
    virtual QString currentProfileName();

    // Makes the object-profile table when it is missing, with its profile
    // "Standard"; the profile server calls it before it opens the table.
    virtual void prepareProfileTable();

    // Merges the template designation table into the table of every object
    // profile; what it came to.
    virtual ProfileMerge updateObjectProfiles();
};

// The implementation in force (GUI thread).
CatalogueServices &catalogueServices();

// Installs an implementation; none restores the answers of a catalogue without profiles.
void setCatalogueServices(std::unique_ptr<CatalogueServices> services);

} // namespace catalogue
