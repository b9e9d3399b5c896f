// Renders the register's windows into PNG files, so that a person can judge
// them: the progress dialog of the upgrade, empty and under way, and the
// drawing-preview sub-window on a page.
// Usage: tables_preview <folder>

#include "tables/wsdta_vorschau.h"

#include "catalogue/services/wdlgupdateobjektdbs.h"

#include "preview.h"

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);

    WDLGUPDATEOBJEKTDBS progress;
    progress.Show();
    preview.save(&progress, QStringLiteral("wdlgupdateobjektdbs-start"));
    progress.ANZAHLDATEIEN(4);
    progress.ANZAHLSAETZE(312);
    progress.DATEI(QStringLiteral("Standard"));
    progress.SATZ(QStringLiteral("Allgemeines Wohngebiet mit einer Bezeichnung, die über zwei Zeilen reicht"));
    progress.UPDATEBARDATEI(2);
    progress.UPDATEBARSATZ(104);
    preview.save(&progress, QStringLiteral("wdlgupdateobjektdbs"));

    QWidget page;
    page.resize(260, 170);
    WSDTA_VORSCHAU drawingPreview(&page);
    page.show();
    preview.save(&page, QStringLiteral("wsdta_vorschau"));
    return 0;
}
