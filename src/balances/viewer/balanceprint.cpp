// "Drucken..." of the balance pages: the list pages print their table, the
// schema page its tree, through report files of the work folder.

#include "balances/viewer/printsubject.h"
#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtaflbiltable.h"

#include "balances/output/printtable.h"
#include "settings/globals.h"
#include "platform/report/rpreport.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/usertempfolder.h"
#include "xbase/table.h"

namespace {

// The report of a list page and the texts of its preview.
struct ListReport
{
    const char *file;
    const char *title;
    const char *printFile;
    const char *status;
};

const ListReport &listReport(balances::BalanceKind kind)
{
    static const ListReport areas{"flbil.rpt", "Flächenbilanz", "Flächenbilanz.prn", "Drucke Flächenbilanz..."};
    static const ListReport lines{"Linbil.rpt", "Längenbilanz", "Längenbilanz.prn", "Drucke Längenbilanz..."};
    static const ListReport quantities{"Mengbil.rpt", "Mengenbilanz", "Mengenbilanz.prn", "Drucke Mengenbilanz..."};
    switch (kind) {
    case balances::BalanceKind::LINIEN:
        return lines;
    case balances::BalanceKind::MENGEN:
        return quantities;
    case balances::BalanceKind::FLAECHEN:
        break;
    }
    return areas;
}

} // namespace

void WDTAFLBILTABLE::PBDRUCKEN()
{
    const auto *table = qobject_cast<xbase::Table *>(SERVER());
    if (!table || !table->isOpen())
        return;
    const ListReport &texts = listReport(mKind);
    const QString path = table->filePath();
    RpReport report(this, QString::fromUtf8(texts.file), path, {{QStringLiteral("fl_bi"), path, QString()}});
    report.setSubject(balances::printSubject(path, globals().gcDBKPath));
    if (report.ISVALID())
        report.PRINTPREVIEW(QString::fromUtf8(texts.title), QString::fromUtf8(texts.printFile), QStringLiteral("Drucken"),
                            QString::fromUtf8(texts.status));
    report.CLOSE();
}

void WDTAFLBILSCHEMA::PBDRUCKEN()
{
    const QString workFolder = globals().gcDBKPath;
    // The print table is this print's alone, in the user's own folder: another
    // workstation's print, or a preview still open, never stands in its way
    // nor in its place.
    const balances::PrintTable printTable(winpath::userTempFolder(), GETPRINTARRAY());
    if (!printTable.isValid()) {
        kv::ui().beeps->beep(kv::BeepKind::Simple);
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Die Flächenbilanz wurde nicht gedruckt, weil sich ihre "
                                                        "Drucktabelle nicht schreiben ließ:\r\n")
                                     + printTable.error(),
                                 .caption = QStringLiteral("Flächenbilanz"),
                                 .icon = kv::MessageIcon::Warning});
        return;
    }
    RpReport report(this, workFolder + QStringLiteral("FlBilSch.rpt"), QString(),
                    {{QStringLiteral("flpr"), printTable.path(), QString()}});
    // The heading names the drawing of the viewer, not the print table.
    if (mViewer)
        report.setSubject(balances::printSubject(mViewer->DATEINAME(), workFolder));
    if (report.ISVALID())
        report.PRINTPREVIEW(QStringLiteral("Flächenbilanz"), QStringLiteral("Flächenbilanz.prn"), QStringLiteral("Drucken"),
                            QStringLiteral("Drucke Flächenbilanz..."));
    report.CLOSE();
}
