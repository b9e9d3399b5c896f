// Making, copying and deleting object profiles in the profile window.

#include "catalogue/profilewindow/wdtaobjektprofil.h"

#include "catalogue/profilewindow/profiletables.h"
#include "catalogue/profilewindow/wdlgneuesprofil.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/currentprofile.h"
#include "catalogue/services/dbobjprof.h"

#include "tables/server/dbautoinc.h"
#include "tables/server/serveropen.h"

#include "xbase/fieldvalue.h"

#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"

#include <QPushButton>
#include <QScopeGuard>

namespace {

// Caption of every box shown while deleting.
const QString kDeleteCaption = QStringLiteral("Profil löschen");

// A warning box with only OK, used for the refusals in deletion.
void warn(QWidget *owner, const QString &caption, const QString &text)
{
    kv::ui().messages->show({.owner = owner,
                             .text = text,
                             .caption = caption,
                             .icon = kv::MessageIcon::Warning,
                             .buttons = kv::MessageButtons::Ok});
}

} // namespace

QString WDTAOBJEKTPROFIL::APPENDPROFILE(const QString &name, const QString &info)
{
    // Plan becomes Plan1, and when that is taken too Plan12: the digits add up.
    // A name at the field's width gives up its last characters to them.
    const int width = nameWidth();
    // Trimmed to the field width first, so the check for a taken name sees the name as it would be
    // stored.
    QString profile = storedName(name);
    // With a width of 10, "Plan" taken gives "Plan1", and if that is taken, "Plan1".left(9) plus
    // "2" gives "Plan12". "Hauptproje" gives "Hauptproj1". Each rename is shown in its own box.
    for (int counter = 1; mServer->LocateProfile(profile); ++counter) {
        const QString digits = QString::number(counter);
        profile = profile.left(width - digits.size()) + digits;
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Der von Ihnen eingegebene Name ist bereits vorhanden!\r\n"
                                                        "Ich ändere den Namen zu ")
                                         + profile,
                                 .caption = QStringLiteral("Neues Objektprofil"),
                                 .icon = kv::MessageIcon::Information,
                                 .buttons = kv::MessageButtons::Ok});
    }
    // The number first: a counter that cannot be had leaves no record behind.
    // A number of five digits keeps them all, never naming another profile's table.
    const int number = NewID(QStringLiteral("OBJPROF"));
    // Padded to at least four digits, for example 42 becomes ZANT0042 and 12345 becomes ZANT12345.
    const QString table = QStringLiteral("ZANT%1").arg(number, 4, 10, QLatin1Char('0'));
    // The server stands on the new, unsaved record afterwards. The caller must save it or refresh
    // it away.
    mServer->Append();
    mServer->FieldPut(u"NR", double(number));
    mServer->FieldPut(u"PNAME", profile);
    mServer->FieldPut(u"INFO", info);
    mServer->FieldPut(u"DATEI", table);
    return table;
}

void WDTAOBJEKTPROFIL::PBNEU()
{
    if (!locateSelected())
        return;
    const qint64 marked = mServer->recNo();
    // Read before APPENDPROFILE, which moves the server to the new record.
    const QString source = mServer->FieldGetTrim(u"DATEI");
    WDLGNEUESPROFIL dialog(this, 1);
    dialog.setNameLength(nameWidth());
    // The copy dialog starts with an empty name and description.
    dialog.PROFILNAME({});
    dialog.PROFILINFO({});
    if (dialog.Show() != WDLGNEUESPROFIL::kOk)
        return;

    const QString made = APPENDPROFILE(dialog.PROFILNAME(), dialog.PROFILINFO());
    // Counted by the copy's result: a copy broken halfway leaves nothing.
    QString why;
    const std::unique_ptr<MyServer> table = catalogue::openTableToCopy(source, QStringLiteral("DBFCDX"), &why);
    // The record is saved only when both opening and copying succeed; why holds the reason
    // otherwise.
    if (table && catalogue::copyProfileTable(*table, tables::serverTablePath(made), &why)) {
        showStatus(made + QStringLiteral(" wurde aus ") + source + QStringLiteral(" erzeugt!"));
        mServer->SaveRecord();
    } else {
        qCDebug(catalogue::lcCatalogue).noquote() << "profile copy" << made << "of" << source << "failed:" << why;
        showStatus(made + QStringLiteral(" nicht erzeugt!"));
        // The unsaved record is dropped by the refresh, and the server returns to the profile that
        // was marked.
        mServer->refresh();
        mServer->goTo(marked);
    }
    REFRESHVIEW();
}

void WDTAOBJEKTPROFIL::PBLOESCHEN()
{
    if (!locateSelected())
        return;
    const QString name = mServer->FieldGetTrim(u"PNAME");
    // Refuses Standard in any case and the profile the stores name as current. mCurrentProfile is
    // not consulted here.
    if (kv::upper(name) == kv::upper(catalogue::kStandardProfile) || refuseDeletion(name))
        return;
    const kv::MessageAnswer answer =
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Wollen Sie das Profil ") + name
                                         + QStringLiteral("\r\nwirklich löschen?"),
                                 .caption = kDeleteCaption,
                                 .icon = kv::MessageIcon::Warning,
                                 .buttons = kv::MessageButtons::YesNo,
                                 .defaultButton = kv::MessageAnswer::No});
    if (answer != kv::MessageAnswer::Yes)
        return;

    const QString inUse = QStringLiteral("Das Profil ") + name + QStringLiteral(" ist in Gebrauch und kann nicht gelöscht werden!");
    // The guard unlocks on every early return below, including a failed lock.
    const auto unlock = qScopeGuard([this] { mServer->unlock(); });
    // A record that cannot be locked is reported as in use, with the same text as a table in use.
    if (!mServer->lockRecord()) {
        warn(this, kDeleteCaption, inUse);
        return;
    }
    // The files go first: a table that stays keeps its record.
    const catalogue::ProfileTableErasure erasure = catalogue::eraseProfileTable(mServer->FieldGetTrim(u"DATEI"));
    switch (erasure.outcome) {
    // Both refusals return before Delete, so the record stays and the profile remains in the list.
    case catalogue::ProfileTableErasure::Outcome::InUse:
        warn(this, kDeleteCaption, inUse);
        return;
    case catalogue::ProfileTableErasure::Outcome::NotErased:
        warn(this, kDeleteCaption,
             QStringLiteral("Ich konnte die Datei ") + erasure.file + QStringLiteral(" nicht löschen!\r\nDas Profil ")
                 + name + QStringLiteral(" bleibt erhalten."));
        return;
    case catalogue::ProfileTableErasure::Outcome::Erased:
        break;
    }
    mServer->Delete();
    // The deletion is committed while the record is still locked, and only then unlocked.
    mServer->Commit();
    mServer->unlock();
    refreshAfterDeletion();
}

// The current profile is read from the stores again: another window may have
// made the marked one current since this window opened.
bool WDTAOBJEKTPROFIL::refuseDeletion(const QString &name)
{
    // An exact comparison with the stored name, which is why the window's copy of the current
    // profile is not enough.
    if (catalogue::storedCurrentProfile() != name)
        return false;
    warn(this, kDeleteCaption,
         QStringLiteral("Das Profil ") + name + QStringLiteral(" ist das aktuelle Profil und kann nicht gelöscht werden!"));
    // The marked record is the stored current profile, so REFRESHINFOS brings the window's current
    // name into line with the store.
    REFRESHINFOS();
    CHKPBLOESCHEN();
    return true;
}

void WDTAOBJEKTPROFIL::refreshAfterDeletion()
{
    // After the deleted record is gone, the server starts at the top, and the list is rebuilt with
    // Standard marked where it exists.
    mServer->goTop();
    fillList();
    mServer->LocateProfile(catalogue::kStandardProfile);
    showInfo();
    selectName(mServer->FieldGetTrim(u"PNAME"));
    CHKPBLOESCHEN();
}
