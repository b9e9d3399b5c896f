/*
 * Drives the schema page. The constructor opens the schema table in "FlBiln" order and the element
 * table, fills the combo box, attaches a tree model to the evaluation and builds the first tree.
 * Choosing a schema moves the schema table to it and rebuilds the tree. Each build reads the bound
 * areas table's rows and evaluates them against the current schema's elements, bracketing every
 * change of the evaluation in the model's beginEvaluation and endEvaluation. Selecting a node can
 * zoom the CAD system to it. DESTROY, which the destructor also runs, closes both schema tables.
 */
#include "balances/viewer/wdtaflbilschema.h"

#include "balances/services/balancerows.h"
#include "balances/services/dbflbil.h"
#include "balances/services/dbflbildef.h"
#include "balances/viewer/schematreemodel.h"
#include "balances/viewer/showobject.h"
#include "balances/viewer/wdtaflbil.h"

#include "gui/waitpointer.h"
#include "frame/resources/resourceclasses.h"
#include "platform/text/collation.h"
#include "platform/text/lettercase.h"
#include "xbase/table.h"

#include <QComboBox>
#include <QLabel>
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>

namespace {

// The most schemas the combo box offers.
constexpr int kMaxSchemas = 800;

// The name of the schema table's current record without trailing blanks.
QString schemaName(const dbFlBil &schemas)
{
    return schemas.FieldGetTrim(u"NAME");
}

} // namespace

WDTAFLBILSCHEMA::WDTAFLBILSCHEMA(WDTAFLBIL *owner, int id)
    : WDTAFLBILSCHEMA_FRM(owner, id)
    , mViewer(owner)
{
    const kv::WaitPointer wait;
    mSchemas = std::make_unique<dbFlBil>();
    // LISTBOXSELECT seeks in this order with the upper-cased schema name.
    mSchemas->orders().setOrder(QStringLiteral("FlBiln"));
    mElements = std::make_unique<dbFlBilDef>();
    mFT_FEHLER->clear();
    FILLSCHEMATA();
    mTRVSCHEMA->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTree = new balances::SchemaTreeModel(mEvaluation, ICOFLBILGRUPPE().icon(), ICOFLBILFLAECHE().icon(),
                                          mTRVSCHEMA->font(), this);
    mTRVSCHEMA->setModel(mTree);

    connect(mCMBSCHEMA, &QComboBox::activated, this, [this] { LISTBOXSELECT(mCMBSCHEMA); });
    connect(mTRVSCHEMA->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { TREEVIEWSELECTIONCHANGED(current); });

    // This runs last because it needs mTree and the model's connections to be in place.
    BUILDTREEVIEWITEMS();
}

WDTAFLBILSCHEMA::~WDTAFLBILSCHEMA()
{
    DESTROY();
}

void WDTAFLBILSCHEMA::FILLSCHEMATA()
{
    // The loop below moves the table, so the current record is restored afterwards and its name
    // picks the combo entry.
    const qint64 current = mSchemas->recNo();
    mSchemas->goTop();
    struct Schema
    {
        QString name;
        int number;
    };
    QList<Schema> schemas;
    // At most 800 rows are read, in "FlBiln" order, before sorting. A table of 900 schemas
    // therefore offers only its first 800.
    for (; !mSchemas->isEof() && schemas.size() < kMaxSchemas; mSchemas->skip())
        schemas.append({schemaName(*mSchemas), mSchemas->FieldGet(u"BIL_NR").toInt()});
    // A combo box that keeps its items sorted: by name, without regard to case.
    const kv::Collation &collation = kv::Collation::traditional();
    // The sort is stable, so names that differ only in case keep their table order.
    std::stable_sort(schemas.begin(), schemas.end(), [&](const Schema &a, const Schema &b) {
        return collation.compare(kv::upper(a.name), kv::upper(b.name)) < 0;
    });
    mCMBSCHEMA->clear();
    for (const Schema &schema : schemas)
        mCMBSCHEMA->addItem(schema.name, schema.number);

    mSchemas->goTo(current);
    // Only an exact, case-sensitive match selects the current schema; otherwise the first item is
    // selected.
    const int found = mCMBSCHEMA->findText(schemaName(*mSchemas), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    mCMBSCHEMA->setCurrentIndex(found >= 0 ? found : 0);
}

void WDTAFLBILSCHEMA::LISTBOXSELECT(QWidget *control)
{
    // Only the schema combo box triggers a rebuild.
    if (control != mCMBSCHEMA)
        return;
    // A name the table no longer holds leaves it at its end: schema 0.
    mSchemas->orders().seek(kv::upper(mCMBSCHEMA->currentText()));
    BUILDTREEVIEWITEMS();
}

void WDTAFLBILSCHEMA::BUILDTREEVIEWITEMS()
{
    const kv::WaitPointer wait;
    mTree->beginEvaluation();
    // The tree empties first: an evaluation that fails leaves none.
    mEvaluation.clear();
    mTree->endEvaluation();
    // When the bound server is not an open xbase::Table, the tree stays empty and the info line
    // shows the empty evaluation's text.
    auto *table = qobject_cast<xbase::Table *>(SERVER());
    if (table && table->isOpen()) {
        const int schema = mSchemas->FieldGet(u"BIL_NR").toInt();
        balances::BalanceRows rows = balances::readBalanceRows(*table);
        // Equal rows keep the copy already held, which the list pages may share; only differing
        // rows replace it.
        if (rows != mRows)
            mRows = std::move(rows);
        // Releases the freshly read rows before the evaluation when they were not moved into
        // mRows.
        rows = {};
        const QList<balances::SchemaElement> elements = mElements->schemaElements(schema);
        mTree->beginEvaluation();
        // Amounts are evaluated with the decimals read from the table.
        mEvaluation.evaluate(mRows.rows, elements, mRows.amountDecimals);
        mTree->endEvaluation();
    }
    mFT_FEHLER->setText(mEvaluation.infoLine());
    // The sum node is valid only when the evaluation produced one; only then is it expanded.
    if (mTree->sumNode().isValid())
        mTRVSCHEMA->expand(mTree->sumNode());
}

QList<balances::PrintEntry> WDTAFLBILSCHEMA::GETPRINTARRAY() const
{
    return mEvaluation.printList();
}

void WDTAFLBILSCHEMA::TREEVIEWSELECTIONCHANGED(const QModelIndex &current)
{
    // Returns on a cleared selection, when the viewer is gone, when it is not on top, or when
    // "Auto&Zoom" is clear.
    if (!current.isValid() || !mViewer || !mViewer->ONTOP() || !mViewer->QUICKZOOM())
        return;
    const QString objectId = current.data(balances::SchemaTreeModel::ObjectIdRole).toString();
    // Nodes without an object id, such as groups and the sum, zoom nowhere.
    if (!objectId.isEmpty())
        balances::showObjectInCad(objectId);
}

void WDTAFLBILSCHEMA::DESTROY()
{
    // These null checks matter because the destructor calls DESTROY as well.
    if (mElements)
        mElements->Close();
    if (mSchemas)
        mSchemas->Close();
}
