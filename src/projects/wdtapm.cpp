/*
 * Builds the window of one open project and keeps the shell informed about it. On construction the
 * window looks the project up in the project-table server and adds a drawings page and five file
 * pages, each pointed at one folder field of the project record. It can also select a page and
 * open a start file there. When the project is found, the window registers with the shell and
 * names itself the active project, and it does so again whenever its MDI frame turns active. The
 * frame's state change reaches the window as a private event type that DISPATCH handles. Closing
 * and destruction undo the registration with the shell.
 */
#include "projects/wdtapm.h"

#include "projects/balancerequests.h"
#include "projects/dbzeichn.h"
#include "projects/projectpage.h"
#include "projects/projectpages.h"

#include "frame/emptyshellmenu.h"
#include "gui/menugetid.h"
#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"
#include "frame/projectkey.h"
#include "gui/windowclasses.h"
#include "gui/registryaccess.h"
#include "frame/resources/resourceclasses.h"
#include "settings/globals.h"
#include "settings/logging.h"

#include "acad/acadsetprop.h"
#include "options/extrasoptions.h"
#include "acad/chkoleopen.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "tables/chkzeichnungsdb.h"
#include "tables/pm_db.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QStatusBar>

namespace {

// The activation of the window's MDI frame, as the window receives it.
const QEvent::Type kActivation = QEvent::Type(QEvent::registerEventType());

// Pages 2 to 7: tab symbol, caption, folder field, file mask, tab image,
// list icon, page name (the file pages'), tooltip.
struct PageRow
{
    const char *symbol;
    const char *caption;
    const char16_t *folderField;
    const char *mask;
    int tabImage;
    int iconIndex;
    const char *name;
    const char *tip;
};

// The drawings page never gets NAME, so its empty name field is not read.
constexpr PageRow kDrawingsPage{"ZEICHNUNGEN", "&Zeichnungen", u"Z_PFAD", "*.DWG", 1, 1, "",
                                "Liste der zum Projekt existierenden AutoCAD Map-Zeichnungen"};

// Each row yields one page in array order, so the tabs follow this order after the drawings tab.
constexpr PageRow kFilePages[] = {
    {"RASTER", "&Rasterdaten", u"R_PFAD", "*.TIF", 6, 2, "Rasterdaten", "Liste der zum Projekt existierenden Rasterdateien"},
    {"SACHDATEN", "Sachdaten", u"S_PFAD", "*.DBF", 4, 4, "Sachdaten", "Liste der zum Projekt existierenden Sachdaten"},
    {"TEXTE", "&Texte", u"T_PFAD", "*.DOC", 2, 2, "Texte", "Liste der zum Projekt existierenden Dokumente"},
    {"TABELLEN", "Tabellen", u"K_PFAD", "*.XLS", 3, 3, "Tabellen", "Liste der zum Projekt existierenden Tabellen"},
    {"MULTIMEDIA", "Multimedia", u"M_PFAD", "*.AVI", 5, 5, "Multimedia",
     "Liste der zum Projekt existierenden Multimediadateien"},
};

} // namespace

// The two lambdas read the folder and reach the status bar at call time, so the balance requests
// always see the current record and shell.
WDTAPM::WDTAPM(QWidget *owner, const QString &name, const QString &tab, const QString &startFile)
    : WDTAPM_FRM(owner)
    , mShell(qobject_cast<MYSHELLWINDOW *>(owner))
    , mBalance(std::make_unique<projects::BalanceRequests>(
          this, [this] { return S_PFAD(); }, [this](const QString &text) { showStatus(text); }))
{
    LOGGING(QStringLiteral("Öffnen von ") + name);
    setWindowIcon(ICOPROJEKTOPEN().icon());
    // The result only decides registration below; the pages are built either way, with empty
    // folders where folder() finds nothing.
    const bool found = server()->SeekProject(name);

    const QList<QIcon> images{ICOACADMAP().icon(),       ICOPM_TEXTE().icon(),      ICOPM_TABELLEN().icon(),
                              ICOPM_SACHDATEN().icon(), ICOPM_MULTIMEDIA().icon(), ICOPM_RASTER().icon()};
    TABCONTROL()->SetImageList(images);
    // Tab 0 is the information page that the form's constructor appended.
    TABCONTROL()->setTabToolTip(0, QStringLiteral("Projektinformationen"));
    buildPages(images);
    // This comes after buildPages, since selectPage searches the symbols of tabs that already
    // exist.
    if (!tab.isEmpty())
        selectPage(tab, startFile);

    // The caption names the project until the window closes, also when the
    // information page renames it meanwhile.
    setWindowTitle(folder(u"P_NAME"));
    showStatus(name + QStringLiteral(": DDE-Informationen erstellt!"));
    // A project that was not found leaves mRegistered false, so CLOSE, DESTROY and makeActive
    // leave the shell's project state alone for this window.
    if (found && mShell) {
        mShell->AKTIVESPROJEKT(windowTitle());
        mShell->ACTIVEDOCUMENTNAME(frame::projectKey(windowTitle()));
        showStatus(QStringLiteral("Ich setze die Werte für: ") + mShell->ACTIVEDOCUMENTNAME());
        mShell->REGISTERPROJECT(this);
        mRegistered = true;
    }
    LOGGING(name + QStringLiteral(" erfolgreich geöffnet"));

    // Back from another program (the CAD system), the page shown is repainted.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Hidden windows skip the refresh; only a visible window repaints its current page.
        if (state == Qt::ApplicationActive && isVisible())
            refreshCurrentPage();
    });
}

WDTAPM::~WDTAPM()
{
    // mBalance is still alive here, because members are destroyed only after the destructor body
    // has run.
    DESTROY();
}

void WDTAPM::registerWindowClass()
{
    // The shell prepares the drawing table before it opens a project window.
    tables::setDrawingTablePreparation([] { dbZeichn().Close(); });
    // A missing argument gives an invalid QVariant and so an empty string: no name, the
    // information page and no start file.
    frame::WindowClasses::instance().add(QStringLiteral("WDTAPM"), [](QWidget *owner, const QVariantList &arguments) {
        return new WDTAPM(owner, arguments.value(0).toString(), arguments.value(1).toString(),
                          arguments.value(2).toString());
    });
}

PM_DB *WDTAPM::server() const
{
    // This is null when SERVER is not a PM_DB.
    return qobject_cast<PM_DB *>(SERVER());
}

QString WDTAPM::TESTSTRING() const
{
    return QStringLiteral("Ich bin das Projekt ") + windowTitle();
}

QString WDTAPM::folder(QStringView field) const
{
    const PM_DB *table = server();
    // A missing server or a field position not above zero gives an empty string, so a page then
    // gets an empty folder instead of failing.
    return table && table->fieldPos(field) > 0 ? table->FieldGetTrim(field) : QString();
}

void WDTAPM::buildPages(const QList<QIcon> &images)
{
    // Callers set folder and mask before this, because CREATELISTVIEWITEMS runs last.
    const auto prepare = [&](projects::ProjectPage *page, const PageRow &row) {
        page->IMAGELIST(images);
        page->ICONINDEX(row.iconIndex);
        page->CREATELISTVIEWCOLUMNS();
        page->CREATELISTVIEWITEMS();
    };
    const auto append = [this](projects::ProjectPage *page, const PageRow &row) {
        TABCONTROL()->APPENDTAB(QString::fromLatin1(row.symbol), QString::fromUtf8(row.caption), page->widget(),
                                row.tabImage);
        // The tooltip is placed by the widget's index, since the index that APPENDTAB produces is
        // not used.
        TABCONTROL()->setTabToolTip(TABCONTROL()->indexOf(page->widget()), QString::fromUtf8(row.tip));
    };

    projects::ProjectPage *drawings = projects::createDrawingsPage(this);
    drawings->PFAD(folder(kDrawingsPage.folderField));
    drawings->TYP(QString::fromLatin1(kDrawingsPage.mask));
    prepare(drawings, kDrawingsPage);
    append(drawings, kDrawingsPage);

    for (const PageRow &row : kFilePages) {
        projects::ProjectPage *page = projects::createFilePage(this, globals().gcLanguageLib);
        page->TYP(QString::fromLatin1(row.mask));
        page->PFAD(folder(row.folderField));
        prepare(page, row);
        page->NAME(QString::fromUtf8(row.name));
        append(page, row);
    }
}

// A tab naming no page, or the information page, keeps the information page
// and leaves the start file unused: only a file-listing page opens files.
void WDTAPM::selectPage(const QString &tab, const QString &startFile)
{
    // There is no break, so the last matching symbol wins; null entries in ATABS are skipped, and
    // with no match the current page stays.
    const QString symbol = kv::upper(tab);
    const QStringList &symbols = TABCONTROL()->ANAMESYM();
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        if (symbols.at(i) == symbol && TABCONTROL()->ATABS().at(i))
            TABCONTROL()->setCurrentWidget(TABCONTROL()->ATABS().at(i));
    }
    auto *page = dynamic_cast<projects::ProjectPage *>(TABCONTROL()->currentWidget());
    if (page && !startFile.isEmpty()) {
        // STARTDATEI is set before PB_BEARBEITEN, so that this call finds the file.
        page->STARTDATEI(startFile);
        page->PB_BEARBEITEN();
    }
}

void WDTAPM::CLOSE(QCloseEvent *event)
{
    if (mRegistered && mShell) {
        // REMOVEPROJEKT returns the number of projects still open; 0 means this window was the
        // last.
        const int left = mShell->REMOVEPROJEKT(windowTitle());
        if (left == 0) {
            if (CHKOLEOPEN()) {
                // An error from the CAD bridge is swallowed, so closing never stops at the CAD
                // system.
                try {
                    ACADSETPROP(QStringLiteral("VISIBLE"), false);
                } catch (const kv::Error &) {
                    // The CAD system stays as it is; closing goes on.
                }
            }
            EMPTYSHELLMENU *menu = mShell->shellMenu();
            menu->DisableItem(MENUGETID(menu, u"AUTOCADANZEIGEN"));
        }
    }
    LOGGING(windowTitle() + QStringLiteral(" geschlossen!"));
    // The base close runs last, whatever happened with the shell.
    WDTAPM_FRM::closeEvent(event);
}

void WDTAPM::closeEvent(QCloseEvent *event)
{
    CLOSE(event);
}

void WDTAPM::DESTROY()
{
    if (mRegistered && mShell) {
        // The flag is cleared first, so a second DESTROY does nothing with the shell.
        mRegistered = false;
        mShell->UNREGISTERPROJECT(this);
        // Qt may have made the next project window active already; its name stays.
        if (mShell->ACTIVEDOCUMENTNAME() == frame::projectKey(windowTitle()) && !mShell->ACTIVEDOCUMENT())
            mShell->ACTIVEDOCUMENTNAME(QString());
    }
    // This runs whether or not the window was registered.
    mBalance->windowDestroyed();
}

bool WDTAPM::DISPATCH(QEvent *event)
{
    // The window becomes an MDI child only after construction, so the frame connection is made
    // when the parent changes.
    if (event->type() == QEvent::ParentChange)
        followFrameActivation();
    if (event->type() == kActivation)
        makeActive();
    // Every event still reaches the base, including the private activation event.
    return WDTAPM_FRM::event(event);
}

bool WDTAPM::event(QEvent *event)
{
    return DISPATCH(event);
}

// The window in the shell is an MDI child: its frame's activation is the
// moment the window becomes the active project.
void WDTAPM::followFrameActivation()
{
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    // mFollowsFrame keeps this to one connection, even when ParentChange arrives again.
    if (!frame || mFollowsFrame)
        return;
    mFollowsFrame = true;
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        // Only the change from inactive to active counts; staying active or losing activation is
        // ignored.
        if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) {
            QEvent activation(kActivation);
            // sendEvent is synchronous and goes through event() and DISPATCH to makeActive before
            // it returns.
            QCoreApplication::sendEvent(this, &activation);
        }
    });
}

void WDTAPM::refreshCurrentPage()
{
    if (auto *page = dynamic_cast<projects::ProjectPage *>(TABCONTROL()->currentWidget()))
        page->refresh();
}

void WDTAPM::makeActive()
{
    // The page is refreshed even when there is no shell.
    refreshCurrentPage();
    if (!mShell)
        return;
    // An unregistered window does not claim the active project, so the status line below then
    // shows the name that the shell already holds.
    if (mRegistered) {
        mShell->AKTIVESPROJEKT(windowTitle());
        mShell->ACTIVEDOCUMENTNAME(frame::projectKey(windowTitle()));
    }
    // A CAD system the user has closed would hold every switch between
    // project windows for the bridge's full retry; without one the path has
    // no receiver.
    if (RegistryReadString(QStringLiteral("CU"), options::kExtrasKey, options::kPlotStyleSource) == u"1"
        && CHKOLEOPEN())
        ACADSETPROP(QStringLiteral("PRINTERSTYLESHEETPATH"), Z_PFAD());
    showStatus(QStringLiteral("Ich setze die Werte für: ") + mShell->ACTIVEDOCUMENTNAME());
}

void WDTAPM::showStatus(const QString &text) const
{
    // Without a shell the text is dropped.
    if (mShell)
        mShell->statusBar()->showMessage(text);
}
