#include "catalogue/services/catalogueservices.h"

#include "catalogue/services/provisional_catalogueservices.h"

namespace catalogue {

namespace {

std::unique_ptr<CatalogueServices> &installed()
{
    static std::unique_ptr<CatalogueServices> services = std::make_unique<ProvisionalCatalogueServices>();
    return services;
}

} // namespace

CatalogueServices &catalogueServices()
{
    return *installed();
}

void setCatalogueServices(std::unique_ptr<CatalogueServices> services)
{
    installed() = services ? std::move(services) : std::make_unique<ProvisionalCatalogueServices>();
}

} // namespace catalogue
