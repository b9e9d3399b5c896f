// Renders the shell with a plain data window into PNG files, so that a person
// can judge menus, tool bars, the status bar and both views of a data window.
// Usage: frame_preview <folder>

#include "frame/emptyshellmenu.h"
#include "frame/stddatawindow.h"
#include "gui/recordform.h"
#include "frame/standardshellwindow.h"
#include "gui/registryaccess.h"
#include "settings/initglobals.h"
#include "options/extrasoptions.h"

#include "preview.h"
#include "sampletable.h"
#include "tempprefix.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;

    frametest::writeSampleTable(QStringLiteral("C:\\ZONARA\\DBK\\BPLAENE.DBF"));

    STANDARDSHELLWINDOW shell;
    shell.setWindowTitle(QStringLiteral("Zonara Korvanel 5 Manager"));
    shell.resize(1024, 700);
    shell.show();
    preview.save(&shell, QStringLiteral("shell-empty"));

    shell.DOOPENFILE(QStringLiteral("C:\\ZONARA\\DBK\\BPLAENE.DBF"));
    QApplication::processEvents();
    preview.save(&shell, QStringLiteral("shell-form"));

    auto *window = shell.dataWindows().first();
    window->VIEWTABLE();
    window->GOBOTTOM();
    shell.mdiArea()->activeSubWindow()->resize(760, 300);
    QApplication::processEvents();
    preview.save(&shell, QStringLiteral("shell-browse"));

    // The open menus, as far as an offscreen platform lets them be grabbed.
    for (QMenu *menu : shell.shellMenu()->popups()) {
        menu->adjustSize();
        preview.save(menu, QStringLiteral("menu-%1").arg(menu->menuAction()->data().toInt()));
    }

    // The edit fields as the start sets them up for "Allgemein-EditFont" 2:
    // the fixed-width font, the field with the focus on yellow.
    RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kEditFontChoice, QStringLiteral("2"));
    INITGLOBALS();
    shell.DOOPENFILE(QStringLiteral("C:\\ZONARA\\DBK\\BPLAENE.DBF"));
    QApplication::processEvents();
    shell.mdiArea()->activeSubWindow()->resize(640, 420);
    auto *latest = shell.dataWindows().last();
    QApplication::setActiveWindow(&shell);
    latest->generatedForm()->editor(frametest::kName)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    preview.save(&shell, QStringLiteral("shell-form-editfont"));
    return 0;
}
