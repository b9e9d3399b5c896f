#include "frame/myshellwindow.h"

#include "gui/closewindow.h"

#include "acad/acadshow.h"
#include "gui/debug.h"
#include "platform/automation/collection.h"
#include "platform/dde/ddeclient.h"

#include <QProgressBar>
#include <QStatusBar>

MYSHELLWINDOW::MYSHELLWINDOW(QObject *owner)
    : STANDARDSHELLWINDOW(owner)
{
    // Placed by hand in the status bar, not in its layout; a window that uses
    // it shows it, sets a percentage and hides it again.
    auto *bar = new QProgressBar(statusBar());
    bar->setObjectName(QStringLiteral("SHELLPROGBAR"));
    bar->setGeometry(2, -1, 150, 18);
    bar->setRange(0, 100);
    bar->hide();
    mShellProgBar = bar;

    // The project windows register themselves; clients only look them up.
    mOpenProjects = new kv::Collection(this);
    mOpenProjects->setClientsMayChange(false);
}

// The child windows go while this shell is whole: the destroy handlers of
// project windows take them out of its registers.
MYSHELLWINDOW::~MYSHELLWINDOW()
{
    deleteChildWindows();
}

void MYSHELLWINDOW::ODDECLIENT(std::unique_ptr<kv::DdeClient> client)
{
    mDdeClient = std::move(client);
}

void MYSHELLWINDOW::AUSIS()
{
    // The choice window is gone before the close query asks anything.
    frame::closeWindow(mNProjektLaden.data());
    ENDWINDOW();
}

void MYSHELLWINDOW::AUTOCADANZEIGEN()
{
    ACADSHOW();
}

void MYSHELLWINDOW::MENUCOMMAND(const frame::MenuCommandEvent &event)
{
    debug(event.name);
    STANDARDSHELLWINDOW::MENUCOMMAND(event);
}

bool MYSHELLWINDOW::DISPATCH(QEvent *event)
{
    return STANDARDSHELLWINDOW::event(event);
}

bool MYSHELLWINDOW::event(QEvent *event)
{
    return DISPATCH(event);
}
