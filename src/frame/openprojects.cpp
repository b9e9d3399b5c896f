#include "frame/myshellwindow.h"

#include "gui/closewindow.h"
#include "frame/emptyshellmenu.h"
#include "gui/menudispatch.h"
#include "gui/menugetid.h"
#include "frame/projectkey.h"
#include "frame/recentprojects.h"
#include "frame/replaceumlauts.h"
#include "gui/windowclasses.h"

#include "gui/debug.h"
#include "gui/mydatawindow.h"
#include "platform/automation/automationref.h"
#include "platform/automation/collection.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "tables/chkzeichnungsdb.h"
#include "tables/pm_db.h"
#include "xbase/fieldvalue.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

namespace {

// "1 Projekt geöffnet", "3 Projekte geöffnet", "0 Projekt geöffnet".
QString openProjectsText(qsizetype count)
{
    return QString::number(count) + QStringLiteral(" Projekt") + (count > 1 ? QStringLiteral("e") : QString())
           + QStringLiteral(" geöffnet");
}

} // namespace

void MYSHELLWINDOW::AKTIVESPROJEKT(const QString &name)
{
    mAktivesProjekt = REPLACEUMLAUTS(name).replace(u' ', u'_');
}

void MYSHELLWINDOW::ACTIVEDOCUMENTNAME(const QString &name)
{
    mActiveDocumentName = kv::upper(name);
}

QWidget *MYSHELLWINDOW::ACTIVEDOCUMENT() const
{
    if (mActiveDocumentName.isEmpty())
        return nullptr;
    const QVariantList windows = mOpenProjects->values(frame::projectKey(mActiveDocumentName));
    QWidget *active = activeChild();
    QWidget *last = nullptr;
    for (const QVariant &item : windows) {
        last = qobject_cast<QWidget *>(kv::AutomationRef::fromVariant(item).object());
        if (last && last == active)
            return active;
    }
    return last;
}

void MYSHELLWINDOW::DATEIPROJEKTBEARBEITEN(const QString &name, const QString &page, const QString &startFile)
{
    frame::moveRecentProjectToTop(name);
    const QString lookup = kv::upper(xbase::withoutTrailingBlanks(name));
    if (QWidget *open = openProjectWindow(lookup)) {
        focusWindow(open);
        // A file asked for (a double click on it in the explorer) opens in the
        // open window as in a new one.
        if (!startFile.isEmpty())
            QMetaObject::invokeMethod(open, "showPage", Q_ARG(QString, page), Q_ARG(QString, startFile));
    } else
        openNewProjectWindow(lookup, name, page, startFile);
    if (!mProjekte.isEmpty())
        shellMenu()->EnableItem(MENUGETID(shellMenu(), u"AUTOCADANZEIGEN"));
    statusBar()->showMessage(openProjectsText(mProjekte.size()));
}

QWidget *MYSHELLWINDOW::openProjectWindow(const QString &name) const
{
    for (const ProjectEntry &entry : mProjekte) {
        if (kv::upper(entry.name) == name)
            return entry.window.data();
    }
    return nullptr;
}

// The window seeks its project, builds its pages and registers itself; the
// shell looks the project up again in the window's own table and keeps the
// window only when it is there.
void MYSHELLWINDOW::openNewProjectWindow(const QString &name, const QString &shownName, const QString &page,
                                         const QString &startFile)
{
    CHKZEICHNUNGSDB();
    QWidget *window = nullptr;
    try {
        window = frame::WindowClasses::instance().create(u"WDTAPM", this, {name, page, startFile});
    } catch (const kv::Error &) {
        return; // the error handler has told the user why the project table did not open
    }
    if (!window) {
        debug(QStringLiteral("DATEIPROJEKTBEARBEITEN: kein Projektfenster vorhanden"));
        return;
    }
    const auto *data = qobject_cast<MyDataWindow *>(window);
    auto *server = data ? qobject_cast<PM_DB *>(data->SERVER()) : nullptr;
    const int order = server ? server->orders().orderNumber() : 0;
    if (server && server->SeekProject(name)) {
        server->orders().setOrder(order);
        const QString projectName = server->FieldGetTrim(u"P_NAME");
        window->setWindowTitle(projectName);
        ADDPROJEKT({projectName, window});
        frame::showCreatedWindow(this, window);
        focusWindow(window);
        return;
    }
    // The user's own spelling of the name, not the key it was looked up by.
    kv::ui().messages->show({.text = xbase::withoutTrailingBlanks(shownName) + QStringLiteral(" nicht gefunden!"),
                             .caption = QStringLiteral("Projekt laden"),
                             .icon = kv::MessageIcon::Warning});
    frame::closeWindow(window);
    window->deleteLater();
}

void MYSHELLWINDOW::openRecentProject(int slot)
{
    const HyperLabel label = shellMenu()->label(slot + 1);
    if (label.Caption.isEmpty())
        return; // no item for the slot: the start found it free
    DATEIPROJEKTBEARBEITEN(frame::recentProjectName(label), QStringLiteral("TAB_INFO"));
}

void MYSHELLWINDOW::focusWindow(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        mdiArea()->setActiveSubWindow(frame);
    window->setFocus();
}

QWidget *MYSHELLWINDOW::activeChild() const
{
    const QMdiSubWindow *frame = mdiArea()->activeSubWindow();
    return frame ? frame->widget() : nullptr;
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
    statusBar()->showMessage(openProjectsText(mProjekte.size()));
    return int(mProjekte.size());
}

void MYSHELLWINDOW::dropRecentProject(const QString &name)
{
    frame::dropRecentProject(name);
    EMPTYSHELLMENU *menu = shellMenu();
    bool listed = false;
    for (int slot = 1; slot <= 5; ++slot) {
        QAction *item = menu->itemAction(slot + 1);
        if (!item)
            continue;
        if (xbase::withoutTrailingBlanks(frame::recentProjectName(menu->label(slot + 1))) == name)
            item->setVisible(false);
        listed = listed || item->isVisible();
    }
    // The separator below the items goes with the last of them.
    if (QAction *separator = menu->itemAction(-1))
        separator->setVisible(listed);
}

bool MYSHELLWINDOW::ISOPENPROJEKT(const QString &name) const
{
    const QString wanted = kv::upper(name);
    return std::any_of(mProjekte.cbegin(), mProjekte.cend(),
                       [&](const ProjectEntry &entry) { return kv::upper(entry.name) == wanted; });
}

void MYSHELLWINDOW::CLOSEPROJEKT()
{
    const QString key = kv::upper(mAktivesProjekt);
    const auto entry = std::find_if(mProjekte.cbegin(), mProjekte.cend(),
                                    [&](const ProjectEntry &open) { return frame::projectKey(open.name) == key; });
    // Its close handler takes the entry off the list.
    if (entry != mProjekte.cend())
        frame::closeWindow(entry->window.data());
}

void MYSHELLWINDOW::REGISTERPROJECT(QWidget *window)
{
    mOpenProjects->append(frame::projectKey(window->windowTitle()), kv::AutomationRef(window).toVariant());
}

void MYSHELLWINDOW::UNREGISTERPROJECT(QWidget *window)
{
    mOpenProjects->removeObject(window);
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

void MYSHELLWINDOW::DATEIPROJEKTOEFFNEN()
{
    if (QWidget *open = mNProjektLaden.data()) {
        open->setFocus();
        return;
    }
    QWidget *dialog = frame::WindowClasses::instance().create(u"WDLGPROJEKTLADEN", this);
    if (!dialog) {
        debug(QStringLiteral("DATEIPROJEKTOEFFNEN: kein Dialog zum Projektladen vorhanden"));
        return;
    }
    frame::showCreatedWindow(this, dialog);
}

void MYSHELLWINDOW::DATEIPROJEKTNEU()
{
    QWidget *wizard = frame::WindowClasses::instance().create(u"WDTAPROJEKTNEU", this);
    if (!wizard) {
        debug(QStringLiteral("DATEIPROJEKTNEU: kein Projekt-Assistent vorhanden"));
        return;
    }
    wizard->setWindowTitle(QStringLiteral("Zonara Korvanel 5 Projekt-Assistent"));
    frame::showCreatedWindow(this, wizard);
}
