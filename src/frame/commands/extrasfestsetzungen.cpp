#include "frame/myshellwindow.h"

#include "gui/datawindow.h"
#include "gui/windowclasses.h"

#include "gui/debug.h"
#include "platform/error/error.h"
#include "tables/restoreworkpath.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// The plain designation-table view is a window class of the catalogue, which
// makes itself known by name at start.
void MYSHELLWINDOW::EXTRASFESTSETZUNGEN()
{
    RESTOREWORKPATH();
    QWidget *window = nullptr;
    try {
        window = frame::WindowClasses::instance().create(u"WDTAFESTSETZ", this);
    } catch (const kv::Error &) {
        return; // the error handler has told the user why the table did not open
    }
    if (!window) {
        debug(QStringLiteral("EXTRASFESTSETZUNGEN: keine Tabellenansicht der Festsetzungen vorhanden"));
        return;
    }
    if (auto *data = qobject_cast<frame::DataWindow *>(window))
        data->ViewAs(frame::DataWindow::View::Browse);
    // A table of many columns: the window takes most of the shell.
    QMdiSubWindow *child = addChildWindow(window);
    child->resize(mdiArea()->viewport()->size() * 4 / 5);
}
