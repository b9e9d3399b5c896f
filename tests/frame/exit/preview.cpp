// Renders the program's shell (menus, tool bar, status bar with its progress
// bar showing) and the plain view of the designation table into PNG files, so
// that a person can judge them (the options dialog: tests/options/preview.cpp).
// Usage: exit_preview <folder>

#include "frame/myshellwindow.h"

#include "catalogue/plainview/wdtafestsetz.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include "preview.h"
#include "tempprefix.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>

namespace {

// A status-bar item as the start adds them, for the picture.
void addItem(QStatusBar *bar, const QString &text, int width)
{
    auto *item = new QLabel(text, bar);
    item->setMinimumWidth(width);
    bar->addPermanentWidget(item);
}

// A small template designation table in the work folder.
void writeZant()
{
    const QString path = QStringLiteral("C:\\ZONARA\\DBK\\ZANT.DBF");
    xbase::createTable(path, {{QStringLiteral("CODE_NR"), 'C', 10, 0},
                              {QStringLiteral("TYPUS"), 'C', 40, 0},
                              {QStringLiteral("FLAECHE"), 'N', 1, 0},
                              {QStringLiteral("OBJ_ID"), 'C', 12, 0}});
    xbase::Table table;
    table.open(path);
    const QList<QStringList> rows = {{"1000", "Wohnbauflächen", "1", "W"},   {"1010", "Kleinsiedlungsgebiet", "1", "WS"},
                                     {"1020", "Reines Wohngebiet", "1", "WR"}, {"1030", "Allgemeines Wohngebiet", "1", "WA"},
                                     {"2000", "Gemischte Bauflächen", "1", "M"}, {"9110", "Baugrenze", "2", "BG"}};
    for (const QStringList &row : rows) {
        table.append();
        for (int i = 0; i < row.size(); ++i)
            table.setValue(i + 1, i == 2 ? QVariant(row.at(i).toInt()) : QVariant(row.at(i)));
        table.save();
    }
    table.close();
}

} // namespace

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;

    MYSHELLWINDOW shell;
    shell.setWindowTitle(QStringLiteral("Zonara Korvanel 5 Manager"));
    shell.statusBar()->showMessage(QStringLiteral("Zonara Korvanel 5 Manager"));
    addItem(shell.statusBar(), QStringLiteral("CAD: AutoCAD Map 2000, Release 15.0.57"), 380);
    addItem(shell.statusBar(), QStringLiteral("5.0.0"), 125);
    shell.resize(1024, 700);
    shell.show();
    QApplication::processEvents();
    preview.save(&shell, QStringLiteral("shell"));

    shell.statusBar()->clearMessage();
    shell.SHELLPROGBAR()->setValue(40);
    shell.SHELLPROGBAR()->show();
    preview.save(&shell, QStringLiteral("shell-progress"));

    shell.SHELLPROGBAR()->hide();
    writeZant();
    WDTAFESTSETZ::registerWindowClass();
    shell.EXTRASFESTSETZUNGEN();
    QApplication::processEvents();
    preview.save(&shell, QStringLiteral("shell-festsetzungen"));
    return 0;
}
