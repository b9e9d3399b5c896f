// Renders the plain view of the shipped template table, opened by the shell's
// hidden command, into PNG files for a person to look at: the folder is the
// first argument.
#include "catalogue/plainview/wdtafestsetz.h"

#include "catalogue/profiles/templatetable.h"
#include "frame/myshellwindow.h"
#include "settings/globals.h"
#include "tables/ensuredictionarytables.h"

#include "platform/ui/scriptedui.h"
#include "preview.h"
#include "tempprefix.h"

#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    catalogue::ensureTemplateTable();
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    globals().gcStartDrive = QStringLiteral("C:\\");
    globals().gcStartDir = QStringLiteral("\\ZONARA\\DBK");
    WDTAFESTSETZ::registerWindowClass();

    MYSHELLWINDOW shell;
    shell.showNormal();
    shell.resize(1280, 800);
    shell.EXTRASFESTSETZUNGEN();
    const QList<QMdiSubWindow *> children = shell.mdiArea()->subWindowList();
    if (children.isEmpty())
        return 1;
    // Not maximized, so that its caption shows in its own title bar.
    children.first()->setGeometry(16, 16, 1100, 600);
    preview.save(&shell, QStringLiteral("plain-view-shell"));
    if (auto *view = qobject_cast<WDTAFESTSETZ *>(children.first()->widget())) {
        view->ViewAs(frame::DataWindow::View::Form);
        preview.save(&shell, QStringLiteral("plain-view-form"));
    }
    return 0;
}
