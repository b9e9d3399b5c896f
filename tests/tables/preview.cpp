// Renders the register's windows into PNG files, so that a person can judge
// them: the progress dialog of the upgrade and the drawing-preview sub-window.
// Usage: tables_preview <folder>

#include "tables/wsdta_vorschau.h"

#include "catalogue/services/wdlgupdateobjektdbs.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

#include <cstdio>

namespace {

void save(QWidget *window, const QString &file)
{
    window->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    WDLGUPDATEOBJEKTDBS progress;
    progress.Show();
    save(&progress, folder + QStringLiteral("/wdlgupdateobjektdbs-start.png"));
    progress.ANZAHLDATEIEN(4);
    progress.ANZAHLSAETZE(312);
    progress.DATEI(QStringLiteral("Standard"));
    progress.SATZ(QStringLiteral("Allgemeines Wohngebiet mit einer Bezeichnung, die über zwei Zeilen reicht"));
    progress.UPDATEBARDATEI(2);
    progress.UPDATEBARSATZ(104);
    save(&progress, folder + QStringLiteral("/wdlgupdateobjektdbs.png"));

    QWidget page;
    page.setWindowTitle(QStringLiteral("Zeichnungen"));
    page.resize(260, 170);
    WSDTA_VORSCHAU preview(&page);
    page.show();
    save(&page, folder + QStringLiteral("/wsdta_vorschau.png"));
    return 0;
}
