/*
 * Builds and tears down the object-management window. The constructor runs in a fixed order. The
 * owner shows a wait cursor while help and the tree's menu are wired and the line types are read.
 * The caption then gets the profile name, and the tree is filled and set to the first record. Next
 * the pages are created with only the chosen one bound, the state is derived, the cursor restored
 * and the one-second save poll started. DESTROY runs once and releases the timer, lists and pages.
 */
#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/window/mnuobjverw.h"
#include "catalogue/window/objverwtabs.h"

#include "catalogue/pages/cataloguepage.h"
#include "catalogue/pages/pageregistry.h"
#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/dbobjprof.h"

#include "frame/myshellwindow.h"
#include "gui/mytabcontrol.h"
#include "gui/windowclasses.h"
#include "frame/resources/resourceclasses.h"
#include "settings/globals.h"
#include "settings/logging.h"

#include "acad/acadgetprop.h"
#include "platform/winpath/winpath.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Pages, tabs and tooltips: the steps the progress bar counts.
constexpr int kProgressSteps = 3 * catalogue::kObjVerwTabCount;

} // namespace

WDTAOBJVERW::WDTAOBJVERW(QWidget *owner, const QString &code, const QString &tab)
    : WDTAOBJVERW_FRM(owner)
    , mShell(qobject_cast<MYSHELLWINDOW *>(owner))
    , mTimer(new QTimer(this))
    , mMenu(new MNUOBJVERW(this))
{
    // The owner waits while the window builds itself.
    if (owner) {
        // The attribute shows whether the owner had its own cursor. At the end, the constructor
        // restores that cursor or unsets it, so the owner does not keep an explicit cursor it
        // never had.
        mOwnerHadCursor = owner->testAttribute(Qt::WA_SetCursor);
        mOwnerCursor = owner->cursor();
        owner->setCursor(Qt::WaitCursor);
    }
    BUSY(true);
    Q_UNUSED(code) // the creator selects the key once the window shows (SELECTOBJECT)
    DBOBJPROF profiles;

    mPBHELP->hide();
    mHelp.INIT(this, QStringLiteral("korva5.chm"), globals().gcSYSPath, {}, QStringLiteral("MainHTML"),
               QStringLiteral("MainHTML"));

    mTVFESTSETZ->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mTVFESTSETZ, &QWidget::customContextMenuRequested, this, &WDTAOBJVERW::showContextMenu);
    mCREATEIPDBF->hide();
    LDATACHANGED(false);
    setWindowIcon(ICOFS2().icon());

    // Without a CAD system the window opens without support folders.
    SUPPORTPATH(ACADGETPROP(QStringLiteral("SUPPORTPATH")).toString().split(u';', Qt::SkipEmptyParts));
    // The list is emptied first because READLINETYPES adds to it.
    LINETYPES({});
    READLINETYPES();
    LTYPUSCHANGED(false);

    appendCaptionProfile();
    profiles.Close();
    LOGGING(QStringLiteral("Objektverwaltung öffnen (") + windowTitle() + u')');
    INITTREEVIEW();
    INITDATA();
    LOGGING(QStringLiteral("Objektverwaltung öffnen (") + windowTitle() + QStringLiteral(") Daten gelesen"));

    if (QTreeWidgetItem *root = mTVFESTSETZ->topLevelItem(0))
        root->setExpanded(true);
    // Moving to the first record before selecting keeps the tree's selection in step with the
    // record the pages will show.
    xbase::Table *table = boundTable();
    if (table && table->isOpen())
        table->goTop();
    selectCurrentItem();
    mCODE_NR->setEnabled(false);

    createPages();

    // A symbol that names no page shows the first page.
    const int position = catalogue::objVerwTabPosition(tab);
    // An unknown symbol gives position 0, so the first page is shown instead.
    CURRENTTAB(position > 0 ? position : 1);
    TABCONTROL()->setCurrentIndex(CURRENTTAB() - 1);
    for (int i = 1; i <= catalogue::kObjVerwTabCount; ++i) {
        // Every other page is unbound, so only the page in front is tied to the table.
        if (i != CURRENTTAB())
            page(i)->__UNLINK();
    }
    LINKCURRENTTAB();
    // The signal is connected after the first index is set, so that setting it does not run
    // TABSELECT.
    connect(TABCONTROL(), &QTabWidget::currentChanged, this, &WDTAOBJVERW::TABSELECT);

    if (mShell) {
        const qint64 count = table && table->isOpen() ? table->recCount() : 0;
        mShell->statusBar()->showMessage(QStringLiteral("Ich habe ") + QString::number(count) + QStringLiteral(" Objekte geladen!"));
    }
    // The state as the first record gives it: nothing else tells the window
    // of it before the first move.
    derive();
    CHKPBSAVE();

    if (owner) {
        if (mOwnerHadCursor)
            owner->setCursor(mOwnerCursor);
        else
            owner->unsetCursor();
    }
    BUSY(false);
    // The poll starts only after construction, so CHKPBSAVE never sees a half-built window.
    mTimer->setInterval(1000);
    connect(mTimer, &QTimer::timeout, this, &WDTAOBJVERW::CHKPBSAVE);
    mTimer->start();
    LOPENEDFORCODE(false);
    connect(this, &MyDataWindow::editInput, this, &WDTAOBJVERW::EDITCHANGE);
}

WDTAOBJVERW::~WDTAOBJVERW()
{
    DESTROY();
}

void WDTAOBJVERW::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDTAOBJVERW"), [](QWidget *owner, const QVariantList &arguments) {
        const QString tab = arguments.value(1).toString();
        // An absent second argument gives an empty string, not the parameter's default, so "ART"
        // is supplied here.
        return new WDTAOBJVERW(owner, arguments.value(0).toString(), tab.isEmpty() ? QStringLiteral("ART") : tab);
    });
}

// The profile whose table the server has open names the window.
void WDTAOBJVERW::appendCaptionProfile()
{
    QString tableName;
    if (xbase::Table *table = boundTable(); table && table->isOpen()) {
        tableName = winpath::fileName(table->filePath());
        // The extension is cut at the last dot: "PROF1.DBF" gives "PROF1".
        tableName.truncate(tableName.lastIndexOf(u'.'));
    }
    DBOBJPROF profiles;
    QString name;
    for (profiles.goTop(); !profiles.isEof(); profiles.skip(1)) {
        if (!tableName.isEmpty() && profiles.FieldGetTrim(u"DATEI") == tableName) {
            name = profiles.FieldGetTrim(u"PNAME");
            break;
        }
    }
    // When no profile matches, the caption ends in "[]".
    setWindowTitle(windowTitle() + QStringLiteral(" [") + name + u']');
}

void WDTAOBJVERW::createPages()
{
    int step = 0;
    if (mShell && mShell->SHELLPROGBAR()) {
        mShell->SHELLPROGBAR()->setRange(0, 100);
        mShell->SHELLPROGBAR()->setValue(0);
        mShell->SHELLPROGBAR()->show();
    }
    // Processing events lets the shell paint the bar before the slow page creation starts.
    QCoreApplication::processEvents();

    QList<QPointer<catalogue::CataloguePage>> pages;
    for (const catalogue::ObjVerwTab &tab : catalogue::kObjVerwTabs) {
        pages.append(catalogue::PageRegistry::instance().create(QString::fromUtf8(tab.className), this,
                                                                QString::fromUtf8(tab.caption)));
        showProgress(++step);
    }
    // The pages are handed over together, after all of them exist, because APPENDTAB below reaches
    // them through page().
    setPages(pages);

    TABCONTROL()->SetImageList({ICOOVRED().icon(), ICOOVGREEN().icon()});
    TABCONTROL()->setIconSize(QSize(8, 8));
    for (int i = 0; i < catalogue::kObjVerwTabCount; ++i) {
        const catalogue::ObjVerwTab &tab = catalogue::kObjVerwTabs[i];
        // The last argument, 2, selects the green image, which CHKIMAGES later corrects.
        TABCONTROL()->APPENDTAB(QString::fromUtf8(tab.symbol), QString::fromUtf8(tab.caption), page(i + 1), 2);
        showProgress(++step);
    }
    for (const catalogue::ObjVerwTab &tab : catalogue::kObjVerwTabs) {
        TABCONTROL()->ADDTIPTEXT(QString::fromUtf8(tab.symbol), QString::fromUtf8(tab.tooltip));
        showProgress(++step);
    }
    if (mShell && mShell->SHELLPROGBAR())
        mShell->SHELLPROGBAR()->hide();
}

void WDTAOBJVERW::showProgress(int step)
{
    if (mShell && mShell->SHELLPROGBAR())
        mShell->SHELLPROGBAR()->setValue(100 * step / kProgressSteps);
}

void WDTAOBJVERW::DESTROY()
{
    // The guard makes a call made before the destructor the only one that runs.
    if (mDestroyed)
        return;
    mDestroyed = true;
    mTimer->stop();
    mPendingValues.clear();
    SUPPORTPATH({});
    LINETYPES({});
    for (const QPointer<catalogue::CataloguePage> &tab : ATABS()) {
        // A QPointer goes null when its page has been deleted, and that page is skipped.
        if (tab)
            tab->DESTROY();
    }
    setPages({});
    LOGGING(QStringLiteral("Objektverwaltung schliessen (") + windowTitle() + u')');
}

void WDTAOBJVERW::showContextMenu(const QPoint &position)
{
    if (QMenu *menu = mMenu->contextMenu())
        menu->popup(mTVFESTSETZ->viewport()->mapToGlobal(position));
}

void WDTAOBJVERW::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        // F1 is consumed here and does not reach the form's handler.
        mHelp.DISPLAYTOPIC(QStringLiteral("objektverwaltung.html"));
        return;
    }
    WDTAOBJVERW_FRM::keyPressEvent(event);
}
