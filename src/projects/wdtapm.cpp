#include "projects/wdtapm.h"

#include "projects/provisional_projectpage.h"

#include "frame/emptyshellmenu.h"
#include "frame/menugetid.h"
#include "frame/myshellwindow.h"
#include "frame/mytabcontrol.h"
#include "frame/projectkey.h"
#include "frame/windowclasses.h"
#include "frame/kv/registryaccess.h"
#include "frame/resources/resourceclasses.h"
#include "frame/settings/logging.h"

#include "acad/acadsetprop.h"
#include "options/extrasoptions.h"
#include "acad/chkoleopen.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "tables/pm_db.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QStatusBar>

namespace {

// The activation of the window's MDI frame, as the window receives it.
const QEvent::Type kActivation = QEvent::Type(QEvent::registerEventType());

// Pages 2 to 7: tab symbol, caption, folder field, file mask, tab image, page name, tooltip.
struct PageRow
{
    const char *symbol;
    const char *caption;
    const char16_t *folderField;
    const char *mask;
    int image;
    const char *name;
    const char *tip;
};

constexpr PageRow kPages[] = {
    {"ZEICHNUNGEN", "&Zeichnungen", u"Z_PFAD", "*.DWG", 1, "",
     "Liste der zum Projekt existierenden AutoCAD Map-Zeichnungen"},
    {"RASTER", "&Rasterdaten", u"R_PFAD", "*.TIF", 6, "Rasterdaten", "Liste der zum Projekt existierenden Rasterdateien"},
    {"SACHDATEN", "Sachdaten", u"S_PFAD", "*.DBF", 4, "Sachdaten", "Liste der zum Projekt existierenden Sachdaten"},
    {"TEXTE", "&Texte", u"T_PFAD", "*.DOC", 2, "Texte", "Liste der zum Projekt existierenden Dokumente"},
    {"TABELLEN", "Tabellen", u"K_PFAD", "*.XLS", 3, "Tabellen", "Liste der zum Projekt existierenden Tabellen"},
    {"MULTIMEDIA", "Multimedia", u"M_PFAD", "*.AVI", 5, "Multimedia",
     "Liste der zum Projekt existierenden Multimediadateien"},
};

} // namespace

WDTAPM::WDTAPM(QWidget *owner, const QString &name, const QString &tab, const QString &startFile)
    : WDTAPM_FRM(owner)
    , mShell(qobject_cast<MYSHELLWINDOW *>(owner))
{
    LOGGING(QStringLiteral("Öffnen von ") + name);
    setWindowIcon(ICOPROJEKTOPEN().icon());
    const bool found = server()->SeekProject(name);

    TABCONTROL()->SetImageList({ICOACADMAP().icon(), ICOPM_TEXTE().icon(), ICOPM_TABELLEN().icon(),
                                ICOPM_SACHDATEN().icon(), ICOPM_MULTIMEDIA().icon(), ICOPM_RASTER().icon()});
    TABCONTROL()->setTabToolTip(0, QStringLiteral("Projektinformationen"));
    TAB_INFO()->PFAD(folder(u"VERZEICHN"));
    buildPages();
    if (!tab.isEmpty())
        selectPage(tab, startFile);

    setWindowTitle(projectName());
    showStatus(name + QStringLiteral(": DDE-Informationen erstellt!"));
    if (found && mShell) {
        mShell->AKTIVESPROJEKT(projectName());
        mShell->ACTIVEDOCUMENTNAME(frame::projectKey(projectName()));
        showStatus(QStringLiteral("Ich setze die Werte für: ") + mShell->ACTIVEDOCUMENTNAME());
        mShell->REGISTERPROJECT(this);
        mRegistered = true;
    }
    LOGGING(name + QStringLiteral(" erfolgreich geöffnet"));
}

WDTAPM::~WDTAPM()
{
    DESTROY();
}

void WDTAPM::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDTAPM"), [](QWidget *owner, const QVariantList &arguments) {
        return new WDTAPM(owner, arguments.value(0).toString(), arguments.value(1).toString(),
                          arguments.value(2).toString());
    });
}

PM_DB *WDTAPM::server() const
{
    return qobject_cast<PM_DB *>(SERVER());
}

QString WDTAPM::TESTSTRING() const
{
    return QStringLiteral("Ich bin das Projekt ") + windowTitle();
}

QString WDTAPM::folder(QStringView field) const
{
    const PM_DB *table = server();
    return table && table->fieldPos(field) > 0 ? table->FieldGetTrim(field) : QString();
}

QString WDTAPM::projectName() const
{
    return folder(u"P_NAME");
}

void WDTAPM::buildPages()
{
    for (const PageRow &row : kPages) {
        auto *page = new projects::ProvisionalProjectPage(TABCONTROL(), QString::fromLatin1(row.symbol));
        page->TYP(QString::fromLatin1(row.mask));
        page->PFAD(folder(row.folderField));
        TABCONTROL()->APPENDTAB(QString::fromLatin1(row.symbol), QString::fromUtf8(row.caption), page, row.image);
        TABCONTROL()->setTabToolTip(TABCONTROL()->indexOf(page), QString::fromUtf8(row.tip));
    }
}

void WDTAPM::selectPage(const QString &tab, const QString &startFile)
{
    const QString symbol = kv::upper(tab);
    const QStringList &symbols = TABCONTROL()->ANAMESYM();
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        if (symbols.at(i) == symbol && TABCONTROL()->ATABS().at(i))
            TABCONTROL()->setCurrentWidget(TABCONTROL()->ATABS().at(i));
    }
    auto *page = qobject_cast<projects::ProvisionalProjectPage *>(TABCONTROL()->currentWidget());
    if (page && !startFile.isEmpty()) {
        page->STARTDATEI(startFile);
        page->PB_BEARBEITEN();
    }
}

void WDTAPM::CLOSE(QCloseEvent *event)
{
    if (mRegistered && mShell) {
        const int left = mShell->REMOVEPROJEKT(projectName());
        if (left == 0) {
            if (CHKOLEOPEN()) {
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
    WDTAPM_FRM::closeEvent(event);
}

void WDTAPM::closeEvent(QCloseEvent *event)
{
    CLOSE(event);
}

void WDTAPM::DESTROY()
{
    if (!mRegistered || !mShell)
        return;
    mRegistered = false;
    mShell->UNREGISTERPROJECT(this);
    // Qt may have made the next project window active already; its name stays.
    if (mShell->ACTIVEDOCUMENTNAME() == frame::projectKey(projectName()) && !mShell->ACTIVEDOCUMENT())
        mShell->ACTIVEDOCUMENTNAME(QString());
}

bool WDTAPM::DISPATCH(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        followFrameActivation();
    if (event->type() == kActivation)
        makeActive();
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
    if (!frame || mFollowsFrame)
        return;
    mFollowsFrame = true;
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) {
            QEvent activation(kActivation);
            QCoreApplication::sendEvent(this, &activation);
        }
    });
}

void WDTAPM::makeActive()
{
    if (!mShell)
        return;
    if (mRegistered) {
        mShell->AKTIVESPROJEKT(projectName());
        mShell->ACTIVEDOCUMENTNAME(frame::projectKey(projectName()));
    }
    if (RegistryReadString(QStringLiteral("CU"), options::kExtrasKey, options::kPlotStyleSource) == u"1")
        ACADSETPROP(QStringLiteral("PRINTERSTYLESHEETPATH"), Z_PFAD());
    showStatus(QStringLiteral("Ich setze die Werte für: ") + mShell->ACTIVEDOCUMENTNAME());
}

void WDTAPM::showStatus(const QString &text) const
{
    if (mShell)
        mShell->statusBar()->showMessage(text);
}
