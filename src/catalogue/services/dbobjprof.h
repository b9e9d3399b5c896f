#pragma once

#include "tables/server/myserver.h"

#include <QString>

// The server of the object-profile table OBJPROF.DBF in the work folder, one
// record per profile: NR (the number the counter "OBJPROF" gave), PNAME (the
// name), INFO (memo, its description) and DATEI (the base name of the
// profile's designation table, "ZANT" and NR in four digits). Opened shared;
// a missing table is made first, with the profile "Standard", by the
// catalogue's services (CatalogueServices::prepareProfileTable).
class DBOBJPROF : public MyServer
{
    Q_OBJECT

public:
    // The profile table of the work folder.
    explicit DBOBJPROF(QObject *parent = nullptr);

    // Goes to the first profile, in table order, whose PNAME without trailing
    // blanks equals the name exactly (case counts); false, at the end of the
    // file, when there is none.
    bool LocateProfile(const QString &name) { return locate(*this, name); }

    // The same on any handle of the profile table.
    static bool locate(xbase::Table &table, const QString &name);

    // The table's file name without folder.
    static QString fileName() { return QStringLiteral("OBJPROF.DBF"); }
};

// The current object profile of the family's table library: with TRUE its
// designation table (DATEI, "ZANT0001"), otherwise its name; empty when no
// profile is known.
QString GetCurrentProfile(bool designationTable);
