// The comparable shell of the start benchmark: what a minimal Qt program with
// the program's furniture shows, built here without any of the program's
// code: a main window titled as the program, shown maximised, with a menu bar
// of 9 menus, two tool bars of SVG icons, a status bar and an MDI area holding
// a window with a tree view and a list beside it. It writes the program's line
// on its first paint.
//
// With --projects <n> the tree holds n projects with their six folders each
// and the list n entries, made before the window shows, as a plain Qt program
// fills its views: the anchor for the program's explorer over a register of n.

#include "paintreport.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

namespace {

void addMenus(QMainWindow &window)
{
    const char *menus[] = {"&Datei", "&Bearbeiten", "&Objektverwaltung", "Bi&lanz", "&AutoCAD",
                           "E&xtras", "&Fenster", "&Internet", "&Hilfe"};
    for (const char *title : menus) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromUtf8(title));
        for (int item = 1; item <= 8; ++item)
            menu->addAction(QStringLiteral("Befehl %1").arg(item));
    }
}

void addToolBars(QMainWindow &window)
{
    const QStringList icons =
        QDir(QStringLiteral(KORVANEL_ICON_DIR)).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (int bar = 0; bar < 2; ++bar) {
        QToolBar *tools = window.addToolBar(QStringLiteral("Symbolleiste %1").arg(bar + 1));
        for (int i = 0; i < 12 && bar * 12 + i < icons.size(); ++i)
            tools->addAction(QIcon(QStringLiteral(KORVANEL_ICON_DIR "/") + icons[bar * 12 + i]),
                             QStringLiteral("Befehl %1").arg(i + 1));
    }
}

// The tree of n projects with their six folders, and the list of the projects.
QWidget *projectViews(int projects)
{
    auto *split = new QSplitter;
    auto *tree = new QTreeWidget(split);
    tree->setHeaderHidden(true);
    tree->setIconSize(QSize(32, 32));
    auto *list = new QTreeWidget(split);
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Größe"), QStringLiteral("Geändert am"),
                           QStringLiteral("Geändert um"), QString()});
    const QIcon project(QStringLiteral(KORVANEL_ICON_DIR "/icoprojektclosed.svg"));
    const QIcon folder(QStringLiteral(KORVANEL_ICON_DIR "/icozeichnungengeschlossen.svg"));
    const char *folders[] = {"Zeichnungen", "Rasterdaten", "Sachdaten", "Texte", "Tabellen", "Multimedia"};
    auto *root = new QTreeWidgetItem({QStringLiteral("Zonara Korvanel 5-Projekte")});
    QList<QTreeWidgetItem *> entries;
    for (int i = 1; i <= projects; ++i) {
        const QString name = QStringLiteral("Projekt %1").arg(i, 5, 10, QLatin1Char('0'));
        auto *item = new QTreeWidgetItem(root, {name});
        item->setIcon(0, project);
        for (const char *text : folders)
            (new QTreeWidgetItem(item, {QString::fromUtf8(text)}))->setIcon(0, folder);
        auto *entry = new QTreeWidgetItem({name, QString(), QStringLiteral("01.12.2026"), QStringLiteral("08:15:00")});
        entry->setIcon(0, project);
        entries.append(entry);
    }
    tree->addTopLevelItem(root);
    root->setExpanded(true);
    list->addTopLevelItems(entries);
    return split;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype projectsAt = arguments.indexOf(QStringLiteral("--projects"));
    const int projects = projectsAt >= 0 ? arguments.value(projectsAt + 1).toInt() : 0;

    startbench::FirstPaintWindow window;
    window.setWindowTitle(QStringLiteral("Zonara Korvanel 5 Manager"));
    addMenus(window);
    addToolBars(window);
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Zonara Korvanel 5 Manager")), 1);
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("CAD: ")));
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("5 141226")));
    auto *area = new QMdiArea;
    window.setCentralWidget(area);
    QMdiSubWindow *explorer = area->addSubWindow(projectViews(projects));
    explorer->setWindowTitle(QStringLiteral("Projekt-Explorer"));
    explorer->resize(840, 440);
    window.showMaximized();
    explorer->show();
    return application.exec();
}
