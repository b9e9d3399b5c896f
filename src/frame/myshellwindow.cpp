#include "frame/myshellwindow.h"

#include "frame/closewindow.h"
#include "frame/menudispatch.h"
#include "frame/replaceumlauts.h"
#include "frame/windowclasses.h"

#include "acad/acadshow.h"
#include "frame/kv/debug.h"
#include "platform/automation/collection.h"
#include "platform/dde/ddeclient.h"
#include "platform/text/lettercase.h"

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

    mOpenProjects = new kv::Collection(this);
}

MYSHELLWINDOW::~MYSHELLWINDOW() = default;

void MYSHELLWINDOW::ODDECLIENT(std::unique_ptr<kv::DdeClient> client)
{
    mDdeClient = std::move(client);
}

void MYSHELLWINDOW::AKTIVESPROJEKT(const QString &name)
{
    mAktivesProjekt = REPLACEUMLAUTS(name).replace(u' ', u'_');
}

void MYSHELLWINDOW::ACTIVEDOCUMENTNAME(const QString &name)
{
    mActiveDocumentName = kv::upper(name);
}

void MYSHELLWINDOW::ADDPROJEKT(const ProjectEntry &entry)
{
    mProjekte.append(entry);
}

int MYSHELLWINDOW::REMOVEPROJEKT(const QString &name)
{
    for (qsizetype i = 0; i < mProjekte.size(); ++i) {
        if (mProjekte.at(i).name == name) {
            mProjekte.removeAt(i);
            break;
        }
    }
    return int(mProjekte.size());
}

void MYSHELLWINDOW::DATEIPROJEKTEXPLORER()
{
    if (QWidget *open = mNProjektLaden.data()) {
        open->setFocus();
        return;
    }
    QWidget *explorer = frame::WindowClasses::instance().create(u"PROJEKTEXPLORER", this);
    if (!explorer) {
        debug(QStringLiteral("DATEIPROJEKTEXPLORER: kein Projektexplorer vorhanden"));
        return;
    }
    mNProjektLaden = explorer;
    frame::showCreatedWindow(this, explorer);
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
