/*
 * Implements the display and current-profile handling of the profile management window, on a
 * DBOBJPROF server the window creates and binds with Use. The list comes from sortedProfiles with
 * each item's table name under Qt::UserRole. Marking an item moves the server to that record and
 * shows its description. mCurrentProfile holds the name shown as current and guards deletion.
 * PBAKTUELL stores the marked name as current and tells the designation server, PBEINSTELL renames
 * a record under a lock, and PBJOIN opens the reconciliation dialog on this window's server.
 */
#include "catalogue/profilewindow/wdtaobjektprofil.h"

#include "catalogue/profilewindow/profilelist.h"
#include "catalogue/profilewindow/wdlgneuesprofil.h"
#include "catalogue/profilewindow/wdlgobjprofjoin.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/currentprofile.h"
#include "catalogue/services/dbobjprof.h"

#include "frame/myshellwindow.h"
#include "frame/recorddatawindow.h"
#include "frame/resources/resourceclasses.h"
#include "gui/windowclasses.h"

#include "xbase/fieldvalue.h"

#include "platform/automation/activation.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStatusBar>


namespace {

// The description as the fixed text shows it: its CR LF line ends as line breaks.
QString shownText(QString text)
{
    // For example, "Zeile 1\r\nZeile 2" becomes "Zeile 1\nZeile 2"; the label shows it as plain
    // text.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

WDTAOBJEKTPROFIL::WDTAOBJEKTPROFIL(QWidget *owner)
    : WDTAOBJEKTPROFIL_FRM(owner)
    , mServer(new DBOBJPROF(this))
    , mShell(qobject_cast<MYSHELLWINDOW *>(owner))
{
    setWindowTitle(QStringLiteral("Objektprofile verwalten"));
    setWindowIcon(ICOFS2().icon());
    Use(mServer);
    // The list is filled before the lookup so that selectName below can find the item to mark.
    fillList();

    const QString stored = catalogue::storedCurrentProfile();
    if (stored.isEmpty()) {
        // With no stored name, Standard is taken without a warning.
        mServer->LocateProfile(catalogue::kStandardProfile);
    } else if (!mServer->LocateProfile(stored)) {
        // The fallback is for this window only: the stores keep their name.
        kv::ui().messages->show({.owner = nullptr,
                                 .text = QStringLiteral("Ich habe das Profil ") + stored
                                         + QStringLiteral(" nicht gefunden! Ich setze das Standardprofil"),
                                 .caption = QStringLiteral("Objektprofil"),
                                 .icon = kv::MessageIcon::Warning,
                                 .buttons = kv::MessageButtons::Ok});
        mServer->LocateProfile(catalogue::kStandardProfile);
    }
    // Read from the record the server stands on after the lookup, so the marked item and the
    // current name name the profile that was actually found.
    const QString name = mServer->FieldGetTrim(u"PNAME");
    selectName(name);
    mCurrentProfile = name;
    // Must follow the assignment to mCurrentProfile, because the check compares the marked name
    // with it.
    CHKPBLOESCHEN();
    REFRESHINFOS();
}

WDTAOBJEKTPROFIL::~WDTAOBJEKTPROFIL()
{
    // The window's server goes with it; its bound window first lets go of it.
    __UNLINK();
}

void WDTAOBJEKTPROFIL::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDTAOBJEKTPROFIL"),
                                         [](QWidget *owner) { return new WDTAOBJEKTPROFIL(owner); });
}

// --- Display ---

void WDTAOBJEKTPROFIL::fillList()
{
    const QList<catalogue::ProfileEntry> entries = catalogue::sortedProfiles(*mServer);
    const QSignalBlocker quiet(mLSTPROFILE);
    mLSTPROFILE->clear();
    for (const catalogue::ProfileEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.name, mLSTPROFILE);
        item->setData(Qt::UserRole, entry.table);
    }
}

// The width of PNAME: a longer name would be cut where it is stored.
int WDTAOBJEKTPROFIL::nameWidth() const
{
    // The declared length of the PNAME field, which limits names in the dialogs and in
    // APPENDPROFILE.
    return mServer->field(mServer->fieldPos(u"PNAME")).length;
}

// A name as the table keeps it: cut to the field's width, without trailing
// blanks. Looked up in that form, a name too long cannot pass for a free one
// and be stored as one that is taken.
QString WDTAOBJEKTPROFIL::storedName(const QString &name) const
{
    // With a width of 10, "Hauptprojekt" becomes "Hauptproje". "Plan    x" with a width of 6
    // becomes "Plan  " and then "Plan".
    return xbase::withoutTrailingBlanks(name.left(nameWidth()));
}

QString WDTAOBJEKTPROFIL::selectedName() const
{
    const QListWidgetItem *item = mLSTPROFILE->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void WDTAOBJEKTPROFIL::selectName(const QString &name)
{
    // Blocked so that marking does not run LISTBOXSELECT and move the server. An unknown name
    // clears the selection, which leaves "&Löschen" disabled.
    const QSignalBlocker quiet(mLSTPROFILE);
    for (int row = 0; row < mLSTPROFILE->count(); ++row) {
        if (QListWidgetItem *item = mLSTPROFILE->item(row); item->text() == name) {
            mLSTPROFILE->setCurrentItem(item);
            mLSTPROFILE->scrollToItem(item);
            return;
        }
    }
    mLSTPROFILE->clearSelection();
}

bool WDTAOBJEKTPROFIL::locateSelected()
{
    const QString name = selectedName();
    // False without touching the server when nothing is marked. Only a true result means the
    // server stands on the marked record.
    return !name.isEmpty() && mServer->LocateProfile(name);
}

void WDTAOBJEKTPROFIL::showInfo()
{
    mFTINFO->setText(shownText(mServer->FieldGet(u"INFO").toString()));
}

void WDTAOBJEKTPROFIL::showStatus(const QString &text) const
{
    qCDebug(catalogue::lcCatalogue).noquote() << "object profiles:" << text;
    if (mShell)
        mShell->statusBar()->showMessage(text);
}

void WDTAOBJEKTPROFIL::REFRESHINFOS()
{
    // Takes the name from the server's record, so the server must already stand on the profile
    // that becomes current.
    mCurrentProfile = mServer->FieldGetTrim(u"PNAME");
    mFTAKTPROFIL->setText(QStringLiteral("Aktuelles Profil:\r\n") + mCurrentProfile);
    showInfo();
}

void WDTAOBJEKTPROFIL::REFRESHVIEW()
{
    // The record number is kept so the server can return to the same record once the list is
    // rebuilt from it.
    const qint64 record = mServer->recNo();
    fillList();
    mServer->goTo(record);
    showInfo();
    selectName(mServer->FieldGetTrim(u"PNAME"));
    CHKPBLOESCHEN();
}

void WDTAOBJEKTPROFIL::CHKPBLOESCHEN()
{
    const QString name = selectedName();
    const bool protectedProfile =
        name.isEmpty() || name == mCurrentProfile || kv::upper(name) == kv::upper(catalogue::kStandardProfile);
    // Acts only when the button's state disagrees with the rule, that is, when it is enabled for a
    // protected profile or disabled for any other.
    if (mPBLOESCHEN->isEnabled() == protectedProfile)
        mPBLOESCHEN->setEnabled(!protectedProfile);
}

// --- The list ---

void WDTAOBJEKTPROFIL::LISTBOXSELECT()
{
    CHKPBLOESCHEN();
    // The description changes only when the lookup succeeds; otherwise the previous text stays.
    if (locateSelected())
        showInfo();
}

void WDTAOBJEKTPROFIL::LISTBOXCLICK()
{
    PBAKTUELL();
}

// --- Buttons ---

void WDTAOBJEKTPROFIL::PBAKTUELL()
{
    // Nothing changes when no profile is marked or its name is not found.
    if (!locateSelected())
        return;
    mPBOK->setEnabled(false);
    // OK stays disabled for the whole step. The guard enables it again on every way out, thrown
    // errors included.
    const auto enableOk = qScopeGuard([this] { mPBOK->setEnabled(true); });
    catalogue::storeCurrentProfile(mServer->FieldGetTrim(u"PNAME"));
    mCurrentProfile = selectedName();
    CHKPBLOESCHEN();
    REFRESHINFOS();
    // The family's designation server learns of the new profile, when it is there.
    try {
        // A failure here is only traced; the profile stays current and stored.
        kv::getOrCreateObject(QStringLiteral("ZAFSServ.Application"))
            .call(QStringLiteral("OPENSERVER"), {GetCurrentProfile(true)});
    } catch (const kv::Error &error) {
        qCDebug(catalogue::lcCatalogue).noquote() << "designation server not told of the profile:" << error.toString();
    }
}

void WDTAOBJEKTPROFIL::PBEINSTELL()
{
    if (!locateSelected())
        return;
    // Kept because the lookup of the new name moves the server to another record.
    const qint64 record = mServer->recNo();
    const QString oldName = mServer->FieldGetTrim(u"PNAME");
    WDLGNEUESPROFIL dialog(this, 2);
    dialog.setNameLength(nameWidth());
    dialog.PROFILNAME(oldName);
    dialog.PROFILINFO(mServer->FieldGet(u"INFO").toString());
    if (dialog.Show() != WDLGNEUESPROFIL::kOk)
        return;
    // The name as the table keeps it: trailing blanks do not count.
    const QString name = storedName(dialog.PROFILNAME());
    // Finding a different record means the name is taken. Finding this same record, as with an
    // unchanged name, lets the save go on.
    if (mServer->LocateProfile(name) && mServer->recNo() != record) {
        mServer->goTo(record);
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Der Name '") + name + QStringLiteral("' ist bereits vergeben!"),
                                 .caption = QStringLiteral("Objektprofil-Eigenschaften"),
                                 .icon = kv::MessageIcon::Warning,
                                 .buttons = kv::MessageButtons::Ok});
        return;
    }
    mServer->goTo(record);
    // Read before the save, because the stored name is compared with the old one, not the new.
    const bool storedAsCurrent = catalogue::storedCurrentProfile() == oldName;
    mServer->FieldPut(u"PNAME", name);
    mServer->FieldPut(u"INFO", dialog.PROFILINFO());
    // When the save fails, the server is refreshed and neither the store nor mCurrentProfile is
    // changed.
    if (!frame::saveRecordUnderLock(*this)) {
        mServer->refresh();
        return;
    }
    // A renamed current profile stays current: the next start finds it by its new name.
    if (name != oldName) {
        if (storedAsCurrent)
            catalogue::storeCurrentProfile(name);
        if (mCurrentProfile == oldName) {
            mCurrentProfile = name;
            mFTAKTPROFIL->setText(QStringLiteral("Aktuelles Profil:\r\n") + name);
        }
    }
    REFRESHVIEW();
}

void WDTAOBJEKTPROFIL::PBJOIN()
{
    WDLGOBJPROFJOIN dialog(this);
    // The dialog works on this window's server, and its result is not used here.
    dialog.Show();
}

void WDTAOBJEKTPROFIL::PBOK()
{
    ENDWINDOW();
}
