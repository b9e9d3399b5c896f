// Renders the register's windows into PNG files, so that a person can judge
// them: the progress dialog of the upgrade, empty and under way, and the
// drawing-preview sub-window on a page.
// Usage: tables_preview <folder>

#include "tables/wsdta_vorschau.h"

#include "catalogue/services/wdlgupdateobjektdbs.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const auto render = [&](QWidget &window, const char *name) {
        const QString file = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        window.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    };

    WDLGUPDATEOBJEKTDBS progress;
    progress.Show();
    render(progress, "wdlgupdateobjektdbs-start");
    progress.ANZAHLDATEIEN(4);
    progress.ANZAHLSAETZE(312);
    progress.DATEI(QStringLiteral("Standard"));
    progress.SATZ(QStringLiteral("Allgemeines Wohngebiet mit einer Bezeichnung, die über zwei Zeilen reicht"));
    progress.UPDATEBARDATEI(2);
    progress.UPDATEBARSATZ(104);
    render(progress, "wdlgupdateobjektdbs");

    QWidget page;
    page.resize(260, 170);
    WSDTA_VORSCHAU preview(&page);
    page.show();
    render(page, "wsdta_vorschau");
    return 0;
}
