#include "frame/myshellwindow.h"

#include "settings/globals.h"

#include "platform/report/rpreport.h"

void MYSHELLWINDOW::PRINTZANTSTRUCTURE()
{
    const QString workFolder = globals().gcDBKPath;
    RpReport report(this, workFolder + QStringLiteral("zant.rpt"), workFolder,
                    {{QStringLiteral("structure"), QStringLiteral("structure.dbf"), QStringLiteral("structure.cdx")}});
    if (report.ISVALID())
        report.PRINT(QStringLiteral("Objektprofil"), QStringLiteral("Objektprofil.prn"), QStringLiteral("Drucken"),
                     QStringLiteral("Drucke Aufbau der Objektprofil-Datenbank..."));
    report.CLOSE();
}
