// The record commands: new, copy, delete, save, the save question, a new key
// number. New keys are stored trimmed and looked up exactly; a save is written
// under the record's lock and checked, so that edits the table did not take
// stay in the window.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/pages/cataloguepage.h"
#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"
#include "gui/recordconflict.h"
#include "gui/storabletext.h"
#include "gui/wdlgeingabe.h"

#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "xbase/table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

const QString kWindowCaption = QStringLiteral("Objektverwaltung");
const QString kNewCaption = QStringLiteral("Neues Zonara Korvanel 5 - Objekt");
const QString kDeleteCaption = QStringLiteral("Zonara Korvanel 5 Objekt löschen");
const QString kChangeCaption = QStringLiteral("Schlüsselnummer ändern");
const QString kKeyPrompt = QStringLiteral("Bitte neue Schlüsselnummer eingeben");
const QString kRepeat = QStringLiteral("\r\nWollen Sie die Eingabe wiederholen?");

// The two notices of the designation server.
const QString kRefreshList = QStringLiteral("REFRESHLIST");
const QString kRecordChange = QStringLiteral("RECORDCHANGE");

kv::MessageAnswer ask(QWidget *owner, const QString &caption, const QString &text, kv::MessageIcon icon,
                      kv::MessageButtons buttons, std::optional<kv::MessageAnswer> defaultButton = {})
{
    return kv::ui().messages->show({.owner = owner,
                                    .text = text,
                                    .caption = caption,
                                    .icon = icon,
                                    .buttons = buttons,
                                    .defaultButton = defaultButton});
}

QString trimmedField(const xbase::Table &table, QStringView name)
{
    return table.fieldPos(name) > 0 ? table.value(name).toString().trimmed() : QString();
}

} // namespace

bool WDTAOBJVERW::SAVERECORD()
{
    takeTypedText();
    xbase::Table *table = boundTable();
    // What was typed since the last tick counts as well.
    if (table && table->isOpen() && table->isChanged())
        LDATACHANGED(true);
    if (!LDATACHANGED())
        return true;
    if (!table || !table->isOpen()) {
        kv::ui().messages->show({.owner = nullptr,
                                 .text = QStringLiteral("Ich kann die Daten des Objektprofils nicht bearbeiten!\r\n"
                                                        "Bitte laden Sie die Objektverwaltung neu!"),
                                 .caption = kWindowCaption,
                                 .icon = kv::MessageIcon::Information,
                                 .buttons = kv::MessageButtons::Ok});
        LDATACHANGED(false);
        ENDWINDOW();
        return false;
    }
    switch (ask(this, kWindowCaption, QStringLiteral("Soll ich die geänderten Daten speichern?"),
                kv::MessageIcon::Question, kv::MessageButtons::YesNoCancel)) {
    case kv::MessageAnswer::Yes:
        if (table->fieldPos(catalogue::field::USERMOD) > 0)
            table->setValue(catalogue::field::USERMOD, true);
        if (!saveChecked(*table)) {
            LDATACHANGED(table->isChanged()); // read anew after another workstation's save: nothing left
            return false;
        }
        LDATACHANGED(false);
        break;
    case kv::MessageAnswer::No:
        LDATACHANGED(false);
        break;
    default:
        // Neither saved nor dropped: the edits stay, and so does the window.
        return false;
    }
    table->refresh();
    mPBSAVE->setEnabled(false);
    return true;
}

bool WDTAOBJVERW::saveChecked(xbase::Table &table)
{
    if (!table.isChanged())
        return true;
    bool saved = false;
    bool told = false;
    try {
        bool locked = false;
        // The lock goes before a clash is told: the other workstation is not kept
        // waiting while the user reads the box.
        const kv::SaveOutcome outcome = kv::saveTellingConflicts(this, kWindowCaption, table, [&table, &locked] {
            // Another workstation editing the record keeps it: the lock is refused at once.
            locked = table.lockRecord();
            if (!locked)
                return;
            const auto unlock = qScopeGuard([&table] { table.unlock(); });
            table.save();
        });
        saved = locked && outcome == kv::SaveOutcome::Saved;
        told = outcome != kv::SaveOutcome::Saved;
    } catch (const kv::Error &error) {
        qCDebug(catalogue::lcCatalogue).noquote() << "designation not saved:" << error.toString();
    }
    if (!saved && !told)
        ask(this, kWindowCaption,
            QStringLiteral("Ich konnte das Objekt ") + trimmedField(table, catalogue::field::CODE_NR)
                + QStringLiteral(" nicht speichern!"),
            kv::MessageIcon::Warning, kv::MessageButtons::Ok);
    return saved;
}

void WDTAOBJVERW::PBSAVE()
{
    saveAndTell();
}

bool WDTAOBJVERW::saveAndTell()
{
    xbase::Table *table = openTable();
    if (!table)
        return false;
    BUSY(true);
    const int topo = NTOPO();
    const auto done = qScopeGuard([this, topo] {
        BUSY(false);
        NTOPO(topo);
    });
    // What the user sees is saved: a page unbound keeps its typed text from the record.
    takeTypedText();
    UNLINKALLTABS();
    if (table->isChanged() && table->fieldPos(catalogue::field::USERMOD) > 0)
        table->setValue(catalogue::field::USERMOD, true);
    LDATACHANGED(false);
    if (!saveChecked(*table)) {
        LDATACHANGED(table->isChanged()); // read anew after another workstation's save: nothing left
        LINKCURRENTTAB();
        mPBSAVE->setEnabled(LDATACHANGED());
        return false;
    }
    const QString key = trimmedField(*table, catalogue::field::CODE_NR);
    QString notice = kRecordChange;
    if (LTYPUSCHANGED()) {
        NTOPO(99);
        const qint64 recNo = table->recNo();
        INITDATA();
        moveQuietly([table, recNo] { table->goTo(recNo); });
        selectTreeItem(catalogue::lookupKey(key));
        LTYPUSCHANGED(false);
        notice = kRefreshList;
    }
    CHKZAFSSERV(notice);
    LINKCURRENTTAB();
    mPBSAVE->setEnabled(LDATACHANGED());
    return true;
}

// A key the field cannot hold whole would be cut or have characters replaced,
// and could then equal a key that is there.
bool WDTAOBJVERW::isValidNewKey(const QString &key) const
{
    const xbase::Table *table = openTable();
    const int pos = table ? table->fieldPos(catalogue::field::CODE_NR) : 0;
    return !key.isEmpty() && pos > 0 && key.size() <= table->structure().at(pos - 1).length
           && kv::unstorableText(QString(catalogue::field::CODE_NR.toString()), key, table->codePage()).isEmpty();
}

// Asks for a key that is valid and not there yet; the empty text when the
// user gives up. A key that is there leaves the server on its record. A key
// given that is there already (an imported designation's) is named in the
// first prompt, so that the user knows why a key is asked for.
QString WDTAOBJVERW::promptNewKey(xbase::Table &table, const QString &takenKey)
{
    QString question = takenKey.isEmpty() ? kKeyPrompt
                                          : QStringLiteral("Ein Objekt mit der Schlüsselnummer ") + takenKey
                                                + QStringLiteral(" ist bereits vorhanden!\r\n") + kKeyPrompt;
    for (;;) {
        wdlgEingabe prompt(this, question, false, kNewCaption);
        question = kKeyPrompt;
        prompt.Show();
        const QString key = prompt.EINGABE().trimmed();
        QString text;
        if (!isValidNewKey(key)) {
            text = QStringLiteral("Sie müssen eine gültige Schlüsselnummer eingeben!") + kRepeat;
        } else if (catalogue::seekKey(table, key)) {
            selectCurrentItem();
            text = QStringLiteral("Ein Objekt mit der Schlüsselnummer ") + key + QStringLiteral(" ist bereits vorhanden!")
                + kRepeat;
        } else {
            return key;
        }
        if (ask(this, kNewCaption, text, kv::MessageIcon::Warning, kv::MessageButtons::YesNo)
            != kv::MessageAnswer::Yes)
            return {};
    }
}

void WDTAOBJVERW::PBNEU(const QString &code)
{
    // The copied values serve this one call, whatever comes of it.
    const auto dropValues = qScopeGuard([this] { mPendingValues.clear(); });
    if (!SAVERECORD())
        return;
    xbase::Table *table = openTable();
    if (!table)
        return;
    QString key = code.trimmed();
    const bool taken = isValidNewKey(key) && catalogue::seekKey(*table, key);
    if (taken || !isValidNewKey(key)) {
        if (!key.isEmpty())
            selectCurrentItem();
        key = promptNewKey(*table, taken ? key : QString());
    }
    if (!key.isEmpty()) {
        table->append();
        LTYPUSCHANGED(true);
        CODE_NR(key);
        if (mPendingValues.size() == table->fieldCount()) {
            for (int i = 1; i <= table->fieldCount(); ++i) {
                const QVariant &value = mPendingValues.at(i - 1);
                if (value.isValid() && !kv::equalsNoCase(table->fieldName(i), catalogue::field::CODE_NR))
                    table->setValue(i, value);
            }
        } else {
            SETDEFAULTS();
        }
        if (saveAndTell()) {
            // Every bound control reads the new record afresh.
            table->goTo(table->recNo());
            mTYPUS->setFocus();
        }
    }
    TABCONTROL()->SELECTTAB(QStringLiteral("ART"));
    if (auto *current = qobject_cast<MyDataWindow *>(TABCONTROL()->CURRENTPAGE()))
        current->NOTIFY(catalogue::kRecordChanged);
    CURRENTTAB(1);
}

void WDTAOBJVERW::PBCOPY()
{
    xbase::Table *table = openTable();
    if (!table)
        return;
    commitEdits();
    // Without a current record there is nothing to copy: the new record gets the defaults.
    mPendingValues.clear();
    if (!table->isEof()) {
        for (int i = 1; i <= table->fieldCount(); ++i)
            mPendingValues.append(table->value(i));
    }
    PBNEU();
}

void WDTAOBJVERW::PBLOESCHEN()
{
    if (!SAVERECORD())
        return;
    xbase::Table *table = openTable();
    if (!table || table->isEof())
        return;
    const QString text = QStringLiteral("Wollen Sie das Objekt \r\n") + trimmedField(*table, catalogue::field::CODE_NR)
                         + QStringLiteral("\r\n") + trimmedField(*table, catalogue::field::TYPUS)
                         + QStringLiteral("\r\nwirklich löschen?\r\n"
                                          "Das Löschen kann nicht rückgängig gemacht werden und hat \r\n"
                                          "unter Umständen Auswirkungen auf bestehende Zeichnungen!");
    if (ask(this, kDeleteCaption, text, kv::MessageIcon::Error, kv::MessageButtons::YesNo, kv::MessageAnswer::No)
        != kv::MessageAnswer::Yes)
        return;
    // Another workstation editing any designation holds a lock: nothing is deleted then.
    if (!table->lockFile()) {
        ask(this, kDeleteCaption,
            QStringLiteral("Das Objekt wird gerade bearbeitet und kann jetzt nicht gelöscht werden!"),
            kv::MessageIcon::Warning, kv::MessageButtons::Ok);
        return;
    }
    {
        const auto unlock = qScopeGuard([table] { table->unlock(); });
        table->deleteRecord();
        table->commit();
    }
    table->goTop();
    INITDATA();
    CHKZAFSSERV(kRefreshList);
    // As after a save: the page in front is bound to the record now current.
    moveQuietly([] {});
    selectCurrentItem();
    LINKCURRENTTAB();
}

void WDTAOBJVERW::PBCHANGECODE()
{
    xbase::Table *table = openTable();
    if (!table || table->isEof())
        return;
    const qint64 recNo = table->recNo();
    if (!SAVERECORD())
        return;
    wdlgEingabe prompt(this, kKeyPrompt, false, kChangeCaption);
    prompt.Show();
    const QString key = prompt.EINGABE().trimmed();
    if (!isValidNewKey(key)) {
        ask(this, kChangeCaption, QStringLiteral("Sie müssen eine gültige Schlüsselnummer eingeben"),
            kv::MessageIcon::Warning, kv::MessageButtons::Ok);
        return;
    }
    if (catalogue::seekKey(*table, key)) {
        // The window shows the designation that has the key.
        selectCurrentItem();
        ask(this, kChangeCaption, QStringLiteral("Ein Objekt mit dieser Schlüsselnummer ist bereits vorhanden!"),
            kv::MessageIcon::Warning, kv::MessageButtons::Ok);
        return;
    }
    table->goTo(recNo);
    LTYPUSCHANGED(true);
    CODE_NR(key);
    if (saveAndTell()) {
        table->goTo(recNo);
        mTYPUS->setFocus();
    }
}

void WDTAOBJVERW::PBABBRUCH()
{
    ENDWINDOW();
}
