// Renders the window bases with sample controls into PNG files, so that a person
// can judge the dialog font, the dialog-unit geometry and the explorer panes,
// and the selection dialog.
// Usage: gui_preview <folder>

#include "gui/mydialogwindow.h"
#include "gui/myexplorer.h"
#include "gui/mylistview.h"
#include "gui/wdlgauswahl.h"

#include "preview.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdio>

namespace {

// A dialog laid out like the program's small forms (261 x 62 units, texts and buttons).
void renderDialog(const testsupport::Preview &preview)
{
    MyDialogWindow dialog(nullptr, QStringLiteral("wdlgBeispiel_FRM"), false);
    dialog.setWindowTitle(QStringLiteral("Projekt öffnen"));
    dialog.SetFormSize(261, 62);
    const kv::DialogUnits &du = dialog.units();
    auto *text = new QLabel(QStringLiteral("Bitte wählen Sie das Projekt, das geöffnet werden soll:"), &dialog);
    du.place(text, QStringLiteral("FTTEXT"), 8, 4, 246, 10);
    auto *edit = new QLineEdit(QStringLiteral("Hafenquartier Süd"), &dialog);
    du.place(edit, QStringLiteral("SLENAME"), 8, 18, 246, 12);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // OK ends at 150+50 = 200, Abbrechen starts 4 units later at 204 and ends at 254, the same
    // right edge as the text and the edit (8+246).
    du.place(ok, QStringLiteral("PBOK"), 150, 40, 50, 14);
    auto *cancel = new QPushButton(QStringLiteral("Abbrechen"), &dialog);
    du.place(cancel, QStringLiteral("PBABBRECHEN"), 204, 40, 50, 14);
    // Shown before saving, so the widget has its final size when it is rendered.
    dialog.show();
    preview.save(&dialog, QStringLiteral("mydialogwindow"));
    // Printing the base units and the client size lets the unit-to-pixel conversion be checked
    // against the picture.
    std::printf("dialog base units %dx%d, client %dx%d\n", du.baseUnits().width(), du.baseUnits().height(),
                dialog.width(), dialog.height());
}

void renderExplorer(const testsupport::Preview &preview)
{
    MyExplorer explorer(nullptr, false);
    explorer.resize(640, 360);
    QTreeWidget *tree = explorer.TreeView();
    // One bold root with three projects of six folders each fills the tree with two levels.
    auto *root = new QTreeWidgetItem(tree, {QStringLiteral("Zonara Korvanel 5-Projekte")});
    QFont bold = root->font(0);
    bold.setBold(true);
    root->setFont(0, bold);
    for (const char *name : {"Hafenquartier Süd", "Gewerbegebiet Nord", "Ortskern Altdorf"}) {
        auto *project = new QTreeWidgetItem(root, {QString::fromUtf8(name)});
        for (const char *folderName : {"Zeichnungen", "Rasterdaten", "Sachdaten", "Texte", "Tabellen", "Multimedia"})
            new QTreeWidgetItem(project, {QString::fromUtf8(folderName)});
    }
    // Expanding the root and the first project shows both levels in the picture.
    root->setExpanded(true);
    root->child(0)->setExpanded(true);
    MyListView *list = explorer.ListView();
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Größe"), QStringLiteral("Geändert am"),
                           QStringLiteral("Geändert um")});
    new QTreeWidgetItem(list, {QStringLiteral("Bebauungsplan.dwg"), QStringLiteral("482133"),
                               QStringLiteral("14.12.2026"), QStringLiteral("09:12:40")});
    new QTreeWidgetItem(list, {QStringLiteral("Übersicht.dwg"), QStringLiteral("90211"), QStringLiteral("02.11.2026"),
                               QStringLiteral("16:03:11")});
    explorer.show();
    // Called after show, once the explorer has its size, so the tree pane width applies to the
    // laid-out window.
    explorer.SetPaneSize(QSize(220, 0), MyExplorer::kTreePane);
    // Columns are sized after the rows are added, so the widths fit the sample texts.
    list->header()->resizeSections(QHeaderView::ResizeToContents);
    preview.save(&explorer, QStringLiteral("myexplorer"));
}

} // namespace

// The selection dialog with the drives the information page offers.
void renderChoice(const testsupport::Preview &preview)
{
    // The dialog is given its title and the list of drives to choose from.
    wdlgAuswahl dialog(nullptr, QStringLiteral("Neues Laufwerk wählen"), {"C:", "D:", "E:", "P:"});
    dialog.show();
    preview.save(&dialog, QStringLiteral("wdlgauswahl"));
}

int main(int argc, char **argv)
{
    // Each render function saves one PNG under the name it passes to preview.save.
    const testsupport::Preview preview(argc, argv);
    renderDialog(preview);
    renderExplorer(preview);
    renderChoice(preview);
    return 0;
}
