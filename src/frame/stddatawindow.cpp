#include "frame/stddatawindow.h"

#include "gui/frameerror.h"
#include "frame/standardshellmenu.h"
#include "frame/standardshellwindow.h"

#include "frame/resources/pictures.h"
#include "xbase/table.h"

#include <QCloseEvent>

STDDATAWINDOW::STDDATAWINDOW(QObject *shell, const QString &fileName, bool readOnly, xbase::Table *server)
    : DataWindow(qobject_cast<QWidget *>(shell))
    , mShell(qobject_cast<STANDARDSHELLWINDOW *>(shell))
{
    if (!mShell)
        frame::raiseTypeError(QStringLiteral("STDDATAWINDOW braucht ein STANDARDSHELLWINDOW als Fenster, nicht %1.")
                                  .arg(shell ? QString::fromLatin1(shell->metaObject()->className())
                                             : QStringLiteral("nichts")));
    setMenu(new STANDARDSHELLMENU(this));
    if (!server) {
        server = new xbase::Table(this);
        server->open(fileName, xbase::OpenOptions().setReadOnly(readOnly));
    } else if (!server->parent()) {
        server->setParent(this);
    }
    Use(server);
    createGeneratedForm();
    setWindowTitle(QStringLiteral("Datenbank anzeigen: ") + fileName);
    setWindowIcon(frame::Pictures::icon(101));
}

STDDATAWINDOW::~STDDATAWINDOW()
{
    DESTROY();
}

STANDARDSHELLWINDOW *STDDATAWINDOW::shell() const
{
    return mShell.data();
}

void STDDATAWINDOW::DESTROY()
{
    if (mDestroyed)
        return;
    mDestroyed = true;
    if (mShell)
        mShell->REMOVECHILD(this);
}

void STDDATAWINDOW::FILECLOSE()
{
    ENDWINDOW();
}

void STDDATAWINDOW::closeEvent(QCloseEvent *event)
{
    DataWindow::closeEvent(event);
    if (event->isAccepted())
        DESTROY();
}
