// Renders the shell with a plain data window into PNG files, so that a person
// can judge menus, tool bars, the status bar and both views of a data window.
// Usage: frame_preview <folder>

#include "frame/emptyshellmenu.h"
#include "frame/stddatawindow.h"
#include "frame/standardshellwindow.h"

#include "platform/winpath/prefix.h"
#include "platform/winpath/winpath.h"

#include "sampletable.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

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
    QTemporaryDir prefix;
    kv::Prefix::setPath(prefix.path());
    kv::Prefix::ensure();

    frametest::writeSampleTable(QStringLiteral("C:\\ZONARA\\DBK\\BPLAENE.DBF"));

    STANDARDSHELLWINDOW shell;
    shell.setWindowTitle(QStringLiteral("Zonara Korvanel 5 Manager"));
    shell.resize(1024, 700);
    shell.show();
    save(&shell, folder + QStringLiteral("/shell-empty.png"));

    shell.DOOPENFILE(QStringLiteral("C:\\ZONARA\\DBK\\BPLAENE.DBF"));
    QApplication::processEvents();
    save(&shell, folder + QStringLiteral("/shell-form.png"));

    auto *window = shell.dataWindows().first();
    window->VIEWTABLE();
    window->GOBOTTOM();
    shell.mdiArea()->activeSubWindow()->resize(760, 300);
    QApplication::processEvents();
    save(&shell, folder + QStringLiteral("/shell-browse.png"));

    // The open menus, as far as an offscreen platform lets them be grabbed.
    for (QMenu *menu : shell.shellMenu()->popups()) {
        menu->adjustSize();
        save(menu, folder + QStringLiteral("/menu-%1.png").arg(menu->menuAction()->data().toInt()));
    }
    return 0;
}
