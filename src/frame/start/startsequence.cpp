#include "frame/start/startsequence.h"

#include "frame/start/apperrorhandler.h"
#include "frame/start/comcomponent.h"
#include "frame/start/firstpaintreport.h"
#include "frame/start/kor2000.h"
#include "frame/start/languagelibrary.h"
#include "frame/start/maintenancecode.h"
#include "frame/start/standarderrorhandler.h"

#include "gui/beeps.h"
#include "frame/emptyshellmenu.h"
#include "gui/menugetid.h"
#include "frame/myshellwindow.h"
#include "frame/programstyle.h"
#include "frame/recentprojects.h"
#include "gui/namedglobals.h"
#include "gui/registryaccess.h"
#include "frame/resources/kvicon.h"
#include "settings/folders.h"
#include "settings/globals.h"
#include "settings/initglobals.h"
#include "settings/initregistry.h"
#include "settings/loadlangstring.h"
#include "settings/logging.h"
#include "settings/registrykeys.h"
#include "settings/version.h"
#include "frame/update/chkforupdate.h"
#include "options/extrasoptions.h"

#include "acad/acadstart.h"
#include "acad/getacadversion.h"
#include "balances/services/chkflbilindex.h"
#include "catalogue/services/chkupdateobjektdbs.h"
#include "tables/chkdbfestsetz.h"
#include "tables/chkprojektdb.h"
#include "tables/chkreorg.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"
#include "xbase/defaults.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

namespace frame {

namespace {

const QString kDesktopKey = QStringLiteral("\\Control Panel\\Desktop");
const QString kForegroundLockTimeout = QStringLiteral("ForegroundLockTimeout");
const QString kCaption = QStringLiteral("Zonara Korvanel 5 Manager");

QString workFolder()
{
    return winpath::withTrailingBackslash(globals().workFolder);
}

// The CAD system's name and release as the start shows them; empty when no
// CAD system is installed (the product's name is then missing).
QString cadVersionText()
{
    const QString version = GETACADVERSION();
    return version.startsWith(u',') ? QString() : version;
}

QLabel *statusItem(const QString &name, int width, const QString &text, QWidget *parent)
{
    auto *item = new QLabel(text, parent);
    item->setObjectName(name);
    item->setMinimumWidth(width);
    return item;
}

} // namespace

StartSequence::StartSequence(KOR2000 &application)
    : mApplication(application)
{
}

StartSequence::~StartSequence()
{
    if (mWelcome)
        delete mWelcome.data();
}

void StartSequence::done(int step, const QString &what)
{
    if (mApplication.mObserver)
        mApplication.mObserver(step, what);
}

void StartSequence::setAction(int step, const QString &text)
{
    mWelcome->TXTACTION(text);
    done(step, QStringLiteral("TXTACTION ") + text);
}

void StartSequence::run()
{
    if (mApplication.COMCOMPONENT()->Interactive())
        mApplication.VISIBLE(true);
    done(1, QStringLiteral("VISIBLE"));
    // The platform's controls have their three-dimensional look already; the
    // program's style only spares the start Qt's search of its image plugins.
    installProgramStyle();
    done(2, QStringLiteral("3D"));
    conventions();
    globals().gcLanguage = kv::upper(RegistryReadString(QStringLiteral("CU"), options::kExtrasKey, QStringLiteral("Language")));
    done(4, QStringLiteral("gcLanguage ") + globals().gcLanguage);
    saveForegroundLock();
    chooseLanguage();
    createShell();

    SetGlobal(QStringLiteral("OSTATUSBAR"), static_cast<QObject *>(mShell->statusBar()));
    done(8, QStringLiteral("OSTATUSBAR"));
    SetGlobal(QStringLiteral("CDGMPATH"), siblingFolder(workFolder(), QStringLiteral("DGM")));
    SetGlobal(QStringLiteral("CDBKPATH"), workFolder());
    done(9, QStringLiteral("CDGMPATH CDBKPATH"));
    const kv::ErrorHandler standard = kv::currentErrorHandler();
    SetGlobal(QStringLiteral("BSTDERROR"),
              QVariant::fromValue(standard ? standard : kv::ErrorHandler(standardErrorHandler)));
    done(10, QStringLiteral("BSTDERROR"));

    mWelcome = new WDTAWELCOME(&mApplication, QStringLiteral("Zonara Korvanel 5"), GETVER());
    mWelcome->TXTACTION(LOADLANGSTRING(QStringLiteral("Loading..."), 61001));
    mWelcome->SHOW(3);
    mWelcome->repaint();
    done(11, QStringLiteral("TXTACTION ") + mWelcome->TXTACTION());
    setAction(12, QStringLiteral("Ich prüfe Datenkonsistenz..."));

    runStartupServices();
    startCad();

    LOGGING(QStringLiteral("Start..."));
    LOGGING(QStringLiteral("Arbeitsverzeichnis: %1 Aktuelles Verzeichnis: %2")
                .arg(globals().gcDBKPath, winpath::Environment::instance().currentDir()));
    done(15, QStringLiteral("LOGGING"));
    mErrorHandler.emplace(APPERRORHANDLER);
    done(16, QStringLiteral("APPERRORHANDLER"));
    setAction(17, LOADLANGSTRING(QStringLiteral("Ich prüfe die Umgebung..."), 5003));

    placeShell();
    addMaintenanceCommand();
    addRecentProjects();
    EMPTYSHELLMENU *menu = mShell->shellMenu();
    menu->DisableItem(MENUGETID(menu, u"AUTOCADANZEIGEN"));
    done(25, QStringLiteral("AUTOCADANZEIGEN disabled"));
    mShell->AKTIVESPROJEKT(QString());
    done(26, QStringLiteral("AKTIVESPROJEKT"));
    checkProjectTable();

    mWelcome->DESTROY();
    mWelcome.clear();
    done(28, QStringLiteral("welcome closed"));
    // After a failed project table the program ends here: neither the explorer
    // nor the update check runs over a table that just failed.
    if (!mProjectTableFailed)
        showShell();

    if (mApplication.mMessageLoop)
        mApplication.mMessageLoop();
    else
        mApplication.Exec();
    done(32, QStringLiteral("message loop ended"));
    mErrorHandler.reset();
    AxitGlobal();
    done(33, QStringLiteral("AxitGlobal"));
}

void StartSequence::conventions()
{
    // Sharing and hiding of deleted records are the table layer's settings;
    // collation, separators and the date format with its 1910 epoch are fixed
    // in the platform's text layer and hold for the whole run.
    xbase::Defaults::setOpenShared(true);
    xbase::Defaults::setHideDeleted(true);
    done(3, QStringLiteral("conventions"));
}

void StartSequence::saveForegroundLock()
{
    mApplication.setSavedForegroundLockTimeout(
        RegistryReadInt(QStringLiteral("CU"), kDesktopKey, kForegroundLockTimeout));
    RegistryWrite(QStringLiteral("CU"), kDesktopKey, kForegroundLockTimeout, 0);
    done(5, QStringLiteral("ForegroundLockTimeout 0"));
}

void StartSequence::chooseLanguage()
{
    Globals &g = globals();
    g.gcLanguageLib = languageLibraryFor(g.gcLanguage);
    g.ghLanguageLib = loadLanguageLibrary(g.gcLanguageLib);
    done(6, QStringLiteral("language ") + g.gcLanguageLib);
}

void StartSequence::createShell()
{
    mShell = std::make_unique<MYSHELLWINDOW>(&mApplication);
    mShell->setWindowTitle(kCaption);
    done(7, QStringLiteral("shell"));
}

void StartSequence::runStartupServices()
{
    INITGLOBALS();
    done(13, QStringLiteral("INITGLOBALS"));
    INITREGISTRY(workFolder());
    done(13, QStringLiteral("INITREGISTRY"));
    CHKREORG();
    done(13, QStringLiteral("CHKREORG"));
    CHKDBFESTSETZ();
    done(13, QStringLiteral("CHKDBFESTSETZ"));
    CHKUPDATEOBJEKTDBS();
    done(13, QStringLiteral("CHKUPDATEOBJEKTDBS"));
    CHKFLBILINDEX();
    done(13, QStringLiteral("CHKFLBILINDEX"));
}

void StartSequence::startCad()
{
    const QString version = cadVersionText();
    setAction(14, version.isEmpty() ? QStringLiteral("Ich suche das CAD-System...")
                                    : LOADLANGSTRING(QStringLiteral("Ich lade "), 5001) + version);
    ACADSTART();
    done(14, QStringLiteral("ACADSTART"));
}

void StartSequence::placeShell()
{
    const QString key = kProductKey + QStringLiteral("\\Fenster");
    auto number = [&key](const char16_t *name) {
        return RegistryReadInt(QStringLiteral("CU"), key, QString::fromUtf16(name));
    };
    const int width = std::max(number(u"Breite"), 640);
    const int height = std::max(number(u"Hoehe"), 480);
    const int x = std::max(number(u"X"), 0);
    const int y = std::max(number(u"Y"), 0);
    done(18, QStringLiteral("geometry %1,%2 %3x%4").arg(x).arg(y).arg(width).arg(height));

    mShell->setWindowIcon(KvIcon(QStringLiteral("AAAAPPICO")).icon());
    done(19, QStringLiteral("AAAAPPICO"));
    fillStatusBar();
    mShell->move(x, y);
    mShell->resize(width, height);
    mShell->setWindowTitle(kCaption);
    done(21, QStringLiteral("placed"));
}

void StartSequence::fillStatusBar()
{
    QStatusBar *bar = mShell->statusBar();
    bar->setEnabled(true);
    auto *permanent = new QLabel(LOADLANGSTRING(kCaption, 61002), bar);
    permanent->setObjectName(QStringLiteral("STATUSTEXT"));
    bar->addWidget(permanent, 1);
    bar->addPermanentWidget(statusItem(QStringLiteral("MAPVERSION"), 380, QStringLiteral("CAD: ") + cadVersionText(), bar));
    bar->addPermanentWidget(statusItem(QStringLiteral("ZAVERSION"), 125, GETVERSION(), bar));
    done(20, QStringLiteral("status bar"));
}

void StartSequence::addMaintenanceCommand()
{
    if (maintenanceCommandWanted()) {
        const HyperLabel label{QStringLiteral("EXTRASFESTSETZUNGEN"), QStringLiteral("Festsetzungen überarbeiten"), {}};
        EMPTYSHELLMENU *menu = mShell->shellMenu();
        menu->InsertItem(22848, label, 7723);
        menu->RegisterItem(22848, label);
    }
    done(22, QStringLiteral("maintenance command"));
}

void StartSequence::addRecentProjects()
{
    EMPTYSHELLMENU *menu = mShell->shellMenu();
    const int exitId = MENUGETID(menu, u"AUSIS");
    const QStringList names = recentProjects();
    int inserted = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const QString &name = names.at(slot - 1);
        if (name.isEmpty())
            continue;
        const HyperLabel label = recentProjectLabel(slot, name);
        menu->InsertItem(slot + 1, label, exitId);
        menu->RegisterItem(slot + 1, label);
        ++inserted;
    }
    done(23, QStringLiteral("recent projects %1").arg(inserted));
    if (inserted > 0)
        menu->InsertItem(-1, QStringLiteral("---"), exitId);
    done(24, QStringLiteral("separator %1").arg(inserted > 0 ? 1 : 0));
}

void StartSequence::checkProjectTable()
{
    if (!CHKPROJEKTDB()) {
        mProjectTableFailed = true;
        WARNINGBEEP();
        mApplication.QUIT();
    }
    done(27, mProjectTableFailed ? QStringLiteral("CHKPROJEKTDB failed") : QStringLiteral("CHKPROJEKTDB"));
}

void StartSequence::showShell()
{
    reportFirstPaint(mShell.get());
    mShell->showMaximized();
    done(29, QStringLiteral("shell shown"));
    // The explorer opens empty and lists the register after its first paint:
    // the shell paints first, however many projects there are.
    mShell->DATEIPROJEKTEXPLORER();
    done(30, QStringLiteral("DATEIPROJEKTEXPLORER"));
    if (RegistryReadString(QStringLiteral("CU"), options::kExtrasKey, options::kOnlineUpdate) == u"1")
        CHKFORUPDATE();
    done(31, QStringLiteral("update check"));
}

} // namespace frame
