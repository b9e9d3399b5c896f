// The tree of the shown schema: selecting, appending areas, new groups,
// removing areas and deleting groups with everything below them.

#include "balances/editor/wdtaflbildef.h"

#include "balances/editor/arealist.h"
#include "balances/editor/elementdeletion.h"
#include "balances/editor/elementnames.h"
#include "balances/editor/mnuflbildef.h"
#include "balances/editor/schematreeitem.h"
#include "balances/services/dbflbildef.h"

#include "gui/debug.h"
#include "gui/storabletext.h"
#include "gui/wdlgeingabe.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"
#include "xbase/fieldvalue.h"

#include <QListWidget>
#include <QScopeGuard>
#include <QTreeWidget>

using namespace balances;

namespace {

// This is the caption under which a typed name is checked as storable text.
const QString kCaption = QStringLiteral("Flächenbilanz");

} // namespace

QTreeWidgetItem *WDTAFLBILDEF::selectedItem() const
{
    return mTRVSCHEMA->currentItem();
}

// Each selection moves the element table onto the selected element's record, so later steps start
// from it. When no record matches, locateByName puts the table back where it stood. "Neue Gruppe"
// is offered only for groups, and not at all without a selection.
void WDTAFLBILDEF::TREEVIEWSELECTIONCHANGED(QTreeWidgetItem *item)
{
    if (!item) {
        mMenu->DisableItem(MNUFLBILDEF::kNewGroup);
        return;
    }
    locateByName(item);
    if (schematree::isGroup(item))
        mMenu->EnableItem(MNUFLBILDEF::kNewGroup);
    else
        mMenu->DisableItem(MNUFLBILDEF::kNewGroup);
}

// A click on the area list appends its current entry at once; clicks on other controls are
// ignored.
void WDTAFLBILDEF::LISTBOXCLICK(QObject *control)
{
    if (control == mLSTFLAECHEN)
        PBAPPEND();
}

void WDTAFLBILDEF::PBAPPEND()
{
    // The guard gives the area list the focus back on every exit, the early returns included.
    const auto focusList = qScopeGuard([this] { mLSTFLAECHEN->setFocus(); });
    QTreeWidgetItem *selected = selectedItem();
    QListWidgetItem *entry = mLSTFLAECHEN->currentItem();
    if (!selected || !entry)
        return;
    if (!schematree::isGroup(selected)) {
        warn(QStringLiteral("Sie müssen eine Gruppe markieren, um Flächen anzufügen!"));
        return;
    }
    const int schema = shownSchema();
    if (schema == 0)
        return;
    const QString name = entry->text();
    const QString code = arealist::code(entry);
    // The key number is checked before the name, and only the first refusal is shown.
    QString refused = refusedAreaCode(*mElements, code);
    if (refused.isEmpty())
        refused = refusedElementName(*mElements, schema, name);
    if (!refused.isEmpty()) {
        warn(refused);
        return;
    }
    // Kind 1 marks an area. Its parent code is the selected group's value, and its parent name is
    // the group's key.
    appendElement(schema, name, 1, code, schematree::value(selected), schematree::key(selected));
    ADDTVITEM(schematree::key(selected));
    // The entry leaves the list only after the record has been saved. appendElement rethrows a
    // failed save, so on failure the list stays as it was.
    delete mLSTFLAECHEN->takeItem(mLSTFLAECHEN->row(entry));
}

// Reads name and key number from the element table's current record, which must be the one
// appendElement just saved. A group has no key number and gets "GRUP" as its value. The image is
// kind + 1, so a group (0) gets image 1 and an area (1) gets image 2.
void WDTAFLBILDEF::ADDTVITEM(const QString &parentKey)
{
    QTreeWidgetItem *selected = selectedItem();
    if (!schematree::isGroup(selected))
        return;
    const QString name = mElements->FieldGetTrim(u"NAME");
    const QString code = mElements->FieldGetTrim(u"CODE_NR");
    QTreeWidgetItem *parent = schematree::find(mTRVSCHEMA, parentKey);
    if (!parent)
        return;
    parent->addChild(schematree::makeItem(kv::upper(name), name, code.isEmpty() ? QStringLiteral("GRUP") : code,
                                          mElements->FieldGet(u"ART").toInt() + 1));
    selected->setExpanded(true);
}

void WDTAFLBILDEF::NEUEGRUPPE()
{
    const auto focusTree = qScopeGuard([this] { mTRVSCHEMA->setFocus(); });
    QTreeWidgetItem *selected = selectedItem();
    if (!selected)
        return;
    if (!schematree::isGroup(selected)) {
        warn(QStringLiteral("Eine Fläche kann keine Untergruppe besitzen!"));
        return;
    }
    const int schema = shownSchema();
    if (schema == 0)
        return;
    // A refused name asks again; an empty answer ends without a new group.
    for (;;) {
        const QString name = askName(QStringLiteral("Bitte geben Sie die Bezeichnung für die neue Gruppe ein"));
        if (name.isEmpty())
            return;
        if (!acceptableName(schema, name))
            continue;
        // Kind 0 with no key number and no parent code makes a group. Its level comes out as 2,
        // because only the sum node is saved with parent "ROOT".
        appendElement(schema, name, 0, {}, {}, schematree::key(selected));
        ADDTVITEM(schematree::key(selected));
        return;
    }
}

void WDTAFLBILDEF::DELETEELEM()
{
    QTreeWidgetItem *selected = selectedItem();
    if (!selected)
        return;
    // Groups go with everything below them. Anything else is taken for an area and looked up by
    // its name.
    if (schematree::isGroup(selected))
        deleteSubtree(selected);
    else
        removeArea(selected, true);
}

// Here the area is looked up by its key number and parent, whereas the context menu's "&Löschen"
// looks it up by name.
void WDTAFLBILDEF::TREEVIEWMOUSEBUTTONDOUBLECLICK(QTreeWidgetItem *item)
{
    // Groups and the sum node only expand or collapse, as the tree does by itself.
    if (item && !schematree::isGroup(item))
        removeArea(item, false);
}

void WDTAFLBILDEF::EXPANDCOLLAPSEALLCHILDS(bool expand, QTreeWidgetItem *start)
{
    // Only the outermost call falls back on the selection or the first top-level item; each
    // recursive call passes its child. An empty tree with nothing selected ends here.
    QTreeWidgetItem *item = start ? start : selectedItem() ? selectedItem() : mTRVSCHEMA->topLevelItem(0);
    if (!item)
        return;
    item->setExpanded(expand);
    for (int child = 0; child < item->childCount(); ++child)
        EXPANDCOLLAPSEALLCHILDS(expand, item->child(child));
}

// Asks until it gets an acceptable name or an empty answer; on an empty answer the schema stays
// without elements. The sum node is saved with parent name "ROOT", which gives it level 1. Its
// tree item carries the value "0".
void WDTAFLBILDEF::askSumNode(int schema)
{
    for (;;) {
        const QString name = askName(QStringLiteral("Bitte geben Sie die Bezeichnung für die Flächenbilanz-Summe ein"));
        if (name.isEmpty())
            return;
        if (!acceptableName(schema, name))
            continue;
        appendElement(schema, name, 0, {}, {}, QStringLiteral("ROOT"));
        mTRVSCHEMA->addTopLevelItem(
            schematree::makeItem(kv::upper(name), name, QStringLiteral("0"), schematree::kGroupImage, true));
        return;
    }
}

QString WDTAFLBILDEF::askName(const QString &prompt)
{
    wdlgEingabe dialog(this, prompt, false);
    dialog.Show();
    // Trailing blanks are no part of a name; blanks alone are no answer.
    return xbase::withoutTrailingBlanks(dialog.EINGABE());
}

bool WDTAFLBILDEF::acceptableName(int schema, const QString &name)
{
    // A name refused here, by either check, makes the callers ask again.
    if (!kv::acceptStorableText(this, kCaption, QStringLiteral("Bezeichnung"), name))
        return false;
    const QString refused = refusedElementName(*mElements, schema, name);
    if (refused.isEmpty())
        return true;
    warn(refused);
    return false;
}

// Leaves the saved record current, which is what ADDTVITEM reads. On a kv::Error the pending
// record is dropped, and the error goes on to the caller before any tree or list step runs.
void WDTAFLBILDEF::appendElement(int schema, const QString &name, int kind, const QString &code,
                                 const QString &parentCode, const QString &parentName)
{
    try {
        mElements->Append();
        mElements->FieldPut(u"BIL_NR", schema);
        mElements->FieldPut(u"NAME", name);
        mElements->FieldPut(u"ART", kind);
        mElements->FieldPut(u"EBENE", parentName == u"ROOT" ? 1 : 2);
        mElements->FieldPut(u"CODE_NR", code);
        mElements->FieldPut(u"PARENTCODE", parentCode);
        mElements->FieldPut(u"PARENTNAME", parentName);
        mElements->SaveRecord();
    } catch (const kv::Error &) {
        mElements->refresh(); // no half-made record stays pending
        throw;
    }
}

bool WDTAFLBILDEF::locateByName(const QTreeWidgetItem *item)
{
    // The exact key: an element deleted elsewhere must not lead to another
    // whose name begins with its name.
    const qint64 before = mElements->recNo();
    // The order stays set to "NAME" afterwards.
    mElements->orders().setOrder(QStringLiteral("NAME"));
    if (mElements->orders().seek(dbFlBilDef::schemaKey(shownSchema()) + schematree::key(item),
                                 xbase::SeekMode::Exact))
        return true;
    mElements->goTo(before);
    return false;
}

// The key is the schema key, then the key number upper-cased and padded with blanks to 10
// characters, then the parent item's key. Example: "ab12" becomes "AB12" followed by six blanks.
// On failure the table is not moved back.
bool WDTAFLBILDEF::locateAreaByCode(const QTreeWidgetItem *item)
{
    mElements->orders().setOrder(QStringLiteral("CODE"));
    const QString code = kv::upper(schematree::value(item)).leftJustified(10, u' ');
    return mElements->orders().seek(dbFlBilDef::schemaKey(shownSchema()) + code + schematree::key(item->parent()),
                                    xbase::SeekMode::Exact);
}

void WDTAFLBILDEF::removeArea(QTreeWidgetItem *item, bool byName)
{
    if (shownSchema() == 0)
        return;
    const bool found = byName ? locateByName(item) : locateAreaByCode(item);
    // Only area records (kind 1) are removed; a group found by name is left alone.
    if (!found || mElements->FieldGet(u"ART").toInt() != 1)
        return;
    QTreeWidgetItem *above = mTRVSCHEMA->itemAbove(item);
    if (!above)
        return;
    const QString name = mElements->FieldGetTrim(u"NAME");
    const QString code = mElements->FieldGetTrim(u"CODE_NR");
    // The record goes first: while another handle holds it, tree and list stay as they are.
    if (!mElements->deleteElement()) {
        warn(QStringLiteral("Die Fläche \"%1\" wird an anderer Stelle bearbeitet\r\n"
                            "und kann jetzt nicht entfernt werden!")
                 .arg(name));
        return;
    }
    arealist::add(mLSTFLAECHEN, name, code);
    // The selection moves to the item above before the item is deleted. Deleting the item takes it
    // out of the tree.
    mTRVSCHEMA->setCurrentItem(above);
    delete item;
}

void WDTAFLBILDEF::deleteSubtree(const QTreeWidgetItem *group)
{
    const int schema = shownSchema();
    if (schema == 0)
        return;
    const QString groupName = group->text(0);
    // When the group's record is not found, the subtree stays empty, and only the pack and the
    // rebuild follow.
    Subtree subtree;
    if (locateByName(group))
        subtree = collectSubtree(*mElements, schema, mElements->recNo());
    bool complete = true;
    for (const qint64 record : std::as_const(subtree.areas)) {
        mElements->goTo(record);
        arealist::add(mLSTFLAECHEN, mElements->FieldGetTrim(u"NAME"), mElements->FieldGetTrim(u"CODE_NR"));
        // deleteElement runs before the &&, so each record is tried even after one has failed. Any
        // failure makes complete false.
        complete = mElements->deleteElement() && complete;
    }
    for (const qint64 record : std::as_const(subtree.groups)) {
        mElements->goTo(record);
        complete = mElements->deleteElement() && complete;
    }
    try {
        packElements(*mElements);
    } catch (const kv::Error &error) {
        // The deleted records stay hidden in the file until the next pack.
        debug(QStringLiteral("WDTAFLBILDEF:DELETEELEM: %1").arg(error.toString()));
    }
    if (!complete)
        warn(QStringLiteral("Einige Elemente der Gruppe \"%1\" konnten nicht gelöscht werden,\r\n"
                            "weil sie an anderer Stelle bearbeitet werden!")
                 .arg(groupName));
    // The group's item is gone with the tree.
    clearTree();
    BUILDTREEVIEWITEMS();
    selectSumNode();
}
