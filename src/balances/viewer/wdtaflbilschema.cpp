#include "balances/viewer/wdtaflbilschema.h"

#include "balances/services/balancerows.h"
#include "balances/services/dbflbil.h"
#include "balances/services/dbflbildef.h"
#include "balances/viewer/showobject.h"
#include "balances/viewer/wdtaflbil.h"

#include "frame/kv/waitpointer.h"
#include "frame/resources/resourceclasses.h"
#include "platform/text/collation.h"
#include "platform/text/lettercase.h"
#include "xbase/table.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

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
    mSchemas->orders().setOrder(QStringLiteral("FlBiln"));
    mElements = std::make_unique<dbFlBilDef>();
    mFT_FEHLER->clear();
    FILLSCHEMATA();
    mTRVSCHEMA->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(mCMBSCHEMA, &QComboBox::activated, this, [this] { LISTBOXSELECT(mCMBSCHEMA); });
    connect(mTRVSCHEMA, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { TREEVIEWSELECTIONCHANGED(current); });

    BUILDTREEVIEWITEMS();
}

WDTAFLBILSCHEMA::~WDTAFLBILSCHEMA()
{
    DESTROY();
}

void WDTAFLBILSCHEMA::FILLSCHEMATA()
{
    const qint64 current = mSchemas->recNo();
    mSchemas->goTop();
    struct Schema
    {
        QString name;
        int number;
    };
    QList<Schema> schemas;
    for (; !mSchemas->isEof() && schemas.size() < kMaxSchemas; mSchemas->skip())
        schemas.append({schemaName(*mSchemas), mSchemas->FieldGet(u"BIL_NR").toInt()});
    // A combo box that keeps its items sorted: by name, without regard to case.
    const kv::Collation &collation = kv::Collation::traditional();
    std::stable_sort(schemas.begin(), schemas.end(), [&](const Schema &a, const Schema &b) {
        return collation.compare(kv::upper(a.name), kv::upper(b.name)) < 0;
    });
    mCMBSCHEMA->clear();
    for (const Schema &schema : schemas)
        mCMBSCHEMA->addItem(schema.name, schema.number);

    mSchemas->goTo(current);
    const int found = mCMBSCHEMA->findText(schemaName(*mSchemas), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    mCMBSCHEMA->setCurrentIndex(found >= 0 ? found : 0);
}

void WDTAFLBILSCHEMA::LISTBOXSELECT(QWidget *control)
{
    if (control != mCMBSCHEMA)
        return;
    // A name the table no longer holds leaves it at its end: schema 0.
    mSchemas->orders().seek(kv::upper(mCMBSCHEMA->currentText()));
    mTRVSCHEMA->clear();
    BUILDTREEVIEWITEMS();
}

void WDTAFLBILSCHEMA::BUILDTREEVIEWITEMS()
{
    const kv::WaitPointer wait;
    mTRVSCHEMA->clear();
    mEvaluation = {};
    auto *table = qobject_cast<xbase::Table *>(SERVER());
    if (table && table->isOpen()) {
        const int schema = mSchemas->FieldGet(u"BIL_NR").toInt();
        const balances::BalanceRows rows = balances::readBalanceRows(*table);
        mEvaluation = balances::evaluateSchema(rows.rows, mElements->schemaElements(schema), rows.amountDecimals);
    }
    mFT_FEHLER->setText(mEvaluation.infoLine());
    fillTree();
}

void WDTAFLBILSCHEMA::fillTree()
{
    if (mEvaluation.printList.isEmpty())
        return;
    const QIcon group = ICOFLBILGRUPPE().icon();
    const QIcon area = ICOFLBILFLAECHE().icon();
    // Built apart from the tree, then put in at once: a large schema's areas
    // would otherwise each tell the view.
    QList<QTreeWidgetItem *> ancestors;
    QTreeWidgetItem *sumNode = nullptr;
    for (const balances::PrintEntry &entry : std::as_const(mEvaluation.printList)) {
        auto *item = new QTreeWidgetItem({entry.text});
        item->setIcon(0, entry.kind == 1 ? area : group);
        item->setData(0, Qt::UserRole, entry.objectId);
        ancestors.resize(qBound(0, entry.level - 1, int(ancestors.size())));
        if (ancestors.isEmpty()) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
            sumNode = item;
        } else {
            ancestors.last()->addChild(item);
        }
        ancestors.append(item);
    }
    mTRVSCHEMA->addTopLevelItem(sumNode);
    sumNode->setExpanded(true);
}

QList<balances::PrintEntry> WDTAFLBILSCHEMA::GETPRINTARRAY() const
{
    return mEvaluation.printList;
}

void WDTAFLBILSCHEMA::TREEVIEWSELECTIONCHANGED(QTreeWidgetItem *current)
{
    if (!current || !mViewer || !mViewer->ONTOP() || !mViewer->QUICKZOOM())
        return;
    const QString objectId = current->data(0, Qt::UserRole).toString();
    if (!objectId.isEmpty())
        balances::showObjectInCad(objectId);
}

void WDTAFLBILSCHEMA::DESTROY()
{
    if (mElements)
        mElements->Close();
    if (mSchemas)
        mSchemas->Close();
}
