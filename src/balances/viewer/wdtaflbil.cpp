/*
 * Builds and runs the balance viewer window. The constructor opens the area table at the given
 * path and its LI_ and ME_ sibling tables, adds tab pages for the tables that have rows, sets up
 * Auto-Zoom and the Excel button, and reports the viewer to the running application. create keeps
 * a viewer only if it has a tab. SHOW and HIDE act on the MDI frame when there is one. release
 * runs once, from DESTROY, closeEvent or the destructor; it drops the spreadsheet reference,
 * closes the tables and reports the close.
 */
#include "balances/viewer/wdtaflbil.h"

#include "balances/services/balancepaths.h"
#include "balances/viewer/balancetableserver.h"
#include "balances/viewer/excelinstalled.h"
#include "balances/viewer/wdtaflbilschema.h"
#include "balances/viewer/wdtaflbiltable.h"
#include "balances/viewer/wdtalinebiltable.h"
#include "balances/viewer/wdtamengbiltable.h"

#include "gui/closewindow.h"
#include "gui/class_registry.h"
#include "gui/mytabcontrol.h"
#include "settings/logging.h"
#include "settings/registrykeys.h"
#include "frame/standardshellwindow.h"
#include "frame/start/kor2000.h"
#include "gui/windowclasses.h"
#include "platform/error/error.h"
#include "platform/ui/uiservices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Where "Auto&Zoom" is remembered (HKEY_CURRENT_USER).
const QString kQuickZoomKey = frame::kProductKey + QStringLiteral("\\Projekt");
const QString kQuickZoom = QStringLiteral("QuickZoom");

} // namespace

WDTAFLBIL::WDTAFLBIL(QWidget *owner, const QString &path, bool onTop)
    : WDTAFLBILDATA_FRM(owner)
{
    // A shell owner hosts the viewer as an MDI child (see SHOW); any other owner gets a separate
    // window that stays owned by it.
    LOGGING(QStringLiteral("Flächenbilanz zeigen"));
    // In a shell a child window like the other data windows; else a window of its own.
    if (owner && !qobject_cast<STANDARDSHELLWINDOW *>(owner))
        setWindowFlag(Qt::Window);
    // Closing deletes the viewer, so release can be reached from closeEvent and again from the
    // destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Bilanz"));
    mOnTop = onTop;

    // Anything GetString returns other than "0" turns Auto-Zoom on.
    CHKZOOM(Class_HKCU().GetString(kQuickZoomKey, kQuickZoom) != u"0");
    // The check box is shown only for a viewer opened on top.
    if (!mOnTop)
        mCHKZOOM->hide();

    openAreas(path);
    // mDateiname keeps the path as given, even when no area table opened.
    mDateiname = path;
    // openSibling yields null for a missing, unopenable or empty table, so only tables with rows
    // get a page; the page gets the raw server pointer while the viewer keeps ownership.
    mLines = openSibling(path, u"LI_");
    if (mLines)
        mTABFLBIL->APPENDTAB(QStringLiteral("LINIE"), QStringLiteral("Tabelle Linien"),
                             new WDTALINEBILTABLE(this, 0, mLines.get()), 0);
    mQuantities = openSibling(path, u"ME_");
    if (mQuantities)
        mTABFLBIL->APPENDTAB(QStringLiteral("MENGE"), QStringLiteral("Tabelle Mengen"),
                             new WDTAMENGBILTABLE(this, 0, mQuantities.get()), 0);

    // The caption is '&' plus the version text, e.g. "&Excel2000".
    if (ISEXCELINSTALLED())
        mPBEXCEL->setText(u'&' + GETEXCELVERSION().toString());
    else
        mPBEXCEL->hide();

    // No spreadsheet application is held until an export creates one.
    mExcel = {};
    mTABFLBIL->setCurrentIndex(0);
    if (KOR2000 *application = KOR2000::running())
        application->balanceViewerOpened(this);
}

WDTAFLBIL::~WDTAFLBIL()
{
    release();
}

void WDTAFLBIL::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDTAFLBIL"),
                                         [](QWidget *owner, const QVariantList &arguments) -> QWidget * {
                                             return create(owner, arguments.value(0).toString(),
                                                           arguments.value(1).toBool());
                                         });
}

WDTAFLBIL *WDTAFLBIL::create(QWidget *owner, const QString &path, bool onTop)
{
    auto viewer = std::make_unique<WDTAFLBIL>(owner, path, onTop);
    // A tab exists only when some table had rows; otherwise the tables are released through
    // PBABBRUCH and no viewer is returned.
    if (viewer->mTABFLBIL->count() > 0)
        return viewer.release();
    // Nothing to show: the viewer ends before anyone holds it.
    kv::ui().messages->show({.owner = owner,
                             .text = QStringLiteral("Keine Bilanzdaten vorhanden!\r\nIch kann keine Bilanz anzeigen."),
                             .caption = QStringLiteral("Zonara - Bilanzierung"),
                             .icon = kv::MessageIcon::Warning,
                             .buttons = kv::MessageButtons::Ok,
                             // over the CAD system, from which the drawing side asked
                             .topmost = onTop});
    viewer->PBABBRUCH();
    return nullptr;
}

void WDTAFLBIL::openAreas(const QString &path)
{
    // Null when the file is missing or will not open; the viewer then has no area pages.
    mAreas = balances::BalanceTableServer::openIfPresent(path);
    if (!mAreas)
        return;
    // An empty area table is still bound to the viewer, but gets no pages.
    Use(mAreas.get());
    if (mAreas->RECCOUNT() == 0)
        return; // bound, without tabs
    // A schema page that throws on construction is left out, while the area table page is still
    // added.
    try {
        mTABFLBIL->APPENDTAB(QStringLiteral("TREE"), QStringLiteral("Schematische Darstellung Flächen"),
                             new WDTAFLBILSCHEMA(this, 0), 0);
    } catch (const kv::Error &) {
        // The schema tables could not be opened; the error handler has said so.
    }
    mTABFLBIL->APPENDTAB(QStringLiteral("FORM"), QStringLiteral("Tabelle Flächen"),
                         new WDTAFLBILTABLE(this, 0, mAreas.get(), balances::BalanceKind::FLAECHEN), 0);
}

std::unique_ptr<balances::BalanceTableServer> WDTAFLBIL::openSibling(const QString &path, const char16_t *prefix)
{
    auto table = balances::BalanceTableServer::openIfPresent(balances::siblingTablePath(path, prefix));
    // An empty sibling is closed before it is dropped.
    if (table && table->RECCOUNT() == 0) {
        table->Close();
        table.reset();
    }
    return table;
}

void WDTAFLBIL::SHOW()
{
    // In a shell the viewer lives inside a QMdiSubWindow; when it is not yet framed, the shell
    // wraps it here.
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!frame) {
        if (auto *shell = qobject_cast<STANDARDSHELLWINDOW *>(parentWidget()))
            frame = shell->addChildWindow(this);
    }
    if (frame) {
        // Shown and active in the area whatever the state of the other child
        // windows: beside a maximised one it is maximised too, as it comes to the front.
        if (frame->isMinimized())
            frame->showNormal();
        else
            frame->show();
        show();
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
        frame->raise();
        return;
    }
    // Outside a shell, an on-top viewer gets the stay-on-top hint once. Setting a window flag
    // hides a visible widget, which the following show undoes.
    if (mOnTop && !windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint);
    show();
    if (mOnTop)
        raise();
}

void WDTAFLBIL::HIDE()
{
    // The frame is hidden so that the whole subwindow leaves the area, not just its contents.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->hide();
    else
        hide();
}

void WDTAFLBIL::DESTROY()
{
    release();
    frame::closeWindow(this);
}

void WDTAFLBIL::PBABBRUCH()
{
    DESTROY();
}

void WDTAFLBIL::PBEXCEL()
{
    // Each page is called by name through the meta-object system, so only pages that declare an
    // invokable PBEXCEL take part; the pages share the spreadsheet application held in EXCEL.
    for (const QPointer<QWidget> &page : mTABFLBIL->ATABS()) {
        if (page && page->metaObject()->indexOfMethod("PBEXCEL()") >= 0)
            QMetaObject::invokeMethod(page, "PBEXCEL");
    }
    // The reference is dropped after all pages are done, so the next press creates the application
    // anew.
    mExcel = {};
}

void WDTAFLBIL::BUTTONCLICK(QAbstractButton *button)
{
    // Auto-Zoom is saved as "1" or "0" on every toggle, to be read back by the next viewer.
    if (button == mCHKZOOM)
        Class_HKCU().WriteString(kQuickZoomKey, kQuickZoom, CHKZOOM() ? QStringLiteral("1") : QStringLiteral("0"));
}

void WDTAFLBIL::closeEvent(QCloseEvent *event)
{
    // release runs before accepting, so the tables close before the window is deleted.
    release();
    event->accept();
}

void WDTAFLBIL::release()
{
    // mReleased makes release run once, although DESTROY, closeEvent and the destructor all call
    // it.
    if (mReleased)
        return;
    mReleased = true;
    LOGGING(QStringLiteral("Flächenbilanz schliessen"));
    mExcel = {};
    // Only open tables are closed; the servers themselves stay owned by the viewer until it is
    // destroyed.
    for (balances::BalanceTableServer *table : {mLines.get(), mQuantities.get(), mAreas.get()}) {
        if (table && table->isOpen())
            table->Close();
    }
    if (KOR2000 *application = KOR2000::running())
        application->balanceViewerClosed(this);
}
