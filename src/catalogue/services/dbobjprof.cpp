/*
 * Opens the profile table once the catalogue's services have made sure it exists, finds a profile
 * by name, and asks the services for the current profile.
 */
#include "catalogue/services/dbobjprof.h"

#include "catalogue/services/catalogueservices.h"

namespace {

// Runs as the base-class argument, so the table is prepared before MyServer opens it.
QString prepared()
{
    catalogue::catalogueServices().prepareProfileTable();
    return DBOBJPROF::fileName();
}

} // namespace

DBOBJPROF::DBOBJPROF(QObject *parent)
    : MyServer(prepared(), std::nullopt, false, QStringLiteral("DBFCDX"), parent)
{
}

bool DBOBJPROF::locate(xbase::Table &table, const QString &name)
{
    // A sequential scan: the table has no order on PNAME.
    for (table.goTop(); !table.isEof(); table.skip(1)) {
        if (table.valueTrimmed(u"PNAME").toString() == name)
            return true;
    }
    return false;
}

QString GetCurrentProfile(bool designationTable)
{
    catalogue::CatalogueServices &services = catalogue::catalogueServices();
    return designationTable ? services.currentDesignationTable() : services.currentProfileName();
}
