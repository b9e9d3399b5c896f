/*
 * Holds the single installed CatalogueServices and supplies the default answers of a catalogue
 * without object profiles.
 */
#include "catalogue/services/catalogueservices.h"

#include "catalogue/services/cataloguetrace.h"

namespace catalogue {

namespace {

std::unique_ptr<CatalogueServices> &installed()
{
    // Created at first use, so catalogueServices never finds it empty.
    static std::unique_ptr<CatalogueServices> services = std::make_unique<CatalogueServices>();
    return services;
}

} // namespace

QString CatalogueServices::currentDesignationTable()
{
    qCDebug(lcCatalogue) << "no object profiles: no current designation table";
    return {};
}

QString CatalogueServices::currentProfileName()
{
    return {};
}

void CatalogueServices::prepareProfileTable()
{
}

ProfileMerge CatalogueServices::updateObjectProfiles()
{
    qCDebug(lcCatalogue) << "no object profiles: the profile tables are not merged";
    return {};
}

CatalogueServices &catalogueServices()
{
    return *installed();
}

void setCatalogueServices(std::unique_ptr<CatalogueServices> services)
{
    // A null argument installs a fresh default. The replaced implementation is destroyed, so
    // references obtained earlier must not be kept across an install.
    installed() = services ? std::move(services) : std::make_unique<CatalogueServices>();
}

} // namespace catalogue
