/*
 * Keeps a table handle's open index files and its controlling order, and serves as the handle's
 * navigator while an order controls. Index files are looked up by resolved path, then read from
 * their catalogue or built from declared orders. Setting the controlling order installs this
 * object as the table's navigator and re-encodes the scope keys for it. Each walk step runs inside
 * indexes().read() on the controlling file's tree. The cursor of the last step (mLast) lets the
 * next step go straight on while the order and the file's serial are unchanged; otherwise the
 * record's place is found again from its key.
 */
#include "xbase/orderset.h"

#include "xbase/index/indexorder.h"
#include "xbase/recordview.h"
#include "xbase/table.h"
#include "xbase/tablefile.h"
#include "xbase/tableindexes.h"
#include "xbase/xbaseerror.h"
#include "xbase/xbasetrace.h"

#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>
#include <QScopedValueRollback>

namespace xbase {

OrderSet::OrderSet(Table &table)
    : mTable(table)
{
}

OrderSet::~OrderSet() = default;

TableIndexes &OrderSet::indexes() const
{
    return mTable.indexes();
}

// ---- index files ----

QString OrderSet::indexFileName(const QString &file, const QString &tableFilePath, IndexFormat format)
{
    const QString extension = format == IndexFormat::Cdx ? QStringLiteral(".CDX") : QStringLiteral(".NTX");
    const QString name = file.trimmed();
    // The base name keeps every dot but the last: "A.B.DBF" has "A.B.CDX".
    if (name.isEmpty())
        return QFileInfo(winpath::fileName(tableFilePath)).completeBaseName() + extension;
    // Only the file part is checked for a dot, so "X.IDX" is kept as it is while "SUB\ORDERS"
    // becomes "SUB\ORDERS.CDX" (or .NTX).
    return winpath::fileName(name).contains(u'.') ? name : name + extension;
}

QString OrderSet::indexHostPath(const QString &file, QString *windowsName) const
{
    QString name = indexFileName(file, mTable.filePath(), mFormat);
    // A bare name lies beside the table.
    if (!name.contains(u'\\') && !winpath::hasDrive(name))
        name = winpath::folderOf(mTable.filePath()) + name;
    *windowsName = winpath::Environment::instance().absolute(name);
    const QString host = winpath::resolve(*windowsName);
    // Resolved host paths are compared, so a name that is spelled differently but points at the
    // table file is caught as well.
    if (host == mTable.hostPath())
        raiseError(kv::GenCode::Arg,
                   QStringLiteral("Die Tabelle %1 kann nicht ihre eigene Indexdatei sein.").arg(mTable.filePath()),
                   mTable.filePath());
    return host;
}

std::shared_ptr<IndexFile> OrderSet::acquire(const QString &file, bool *isNew)
{
    QString windowsName;
    const QString host = indexHostPath(file, &windowsName);
    // The format comes from the resolved name's extension, not from mFormat: ".NTX" gives Ntx, and
    // any other extension gives Cdx.
    const IndexFormat format = windowsName.endsWith(QStringLiteral(".NTX"), Qt::CaseInsensitive)
                                   ? IndexFormat::Ntx
                                   : IndexFormat::Cdx;
    // A file this handle already has open is returned as it is, so it is not appended twice and
    // the order numbers stay as they were.
    for (const auto &open : mOpen) {
        if (open->hostPath() == host) {
            *isNew = false;
            return open;
        }
    }
    // A file acquired anew is appended last, so its orders take the highest order numbers.
    std::shared_ptr<IndexFile> index = indexes().acquire(host, windowsName, format, isNew);
    mOpen.push_back(index);
    return index;
}

bool OrderSet::openIndex(const QString &file, const QList<OrderDeclaration> &declared)
{
    bool isNew = false;
    const std::shared_ptr<IndexFile> index = acquire(file, &isNew);
    // Only a newly acquired file reads its catalogue; a file already open keeps the orders it has.
    if (isNew && !loadCatalogue(*index, declared)) {
        // The file that acquire just appended is the last entry, so removing it undoes the
        // acquire.
        mOpen.pop_back();
        return false;
    }
    addMissing(*index, declared);
    // Only while nothing controls does a file's first usable order take control, so opening
    // further files keeps the current order.
    if (!mControllingFile) {
        const auto &orders = index->orders();
        const auto usable = std::find_if(orders.begin(), orders.end(), [](const auto &order) { return order->isUsable(); });
        if (usable != orders.end())
            setControlling(index, (*usable)->info().name);
    }
    return true;
}

bool OrderSet::loadCatalogue(IndexFile &index, const QList<OrderDeclaration> &declared)
{
    const IndexFile::Catalogue catalogue = index.open(true);
    QString trouble = catalogue.reason;
    if (catalogue.status == IndexContent::Ok) {
        std::vector<std::unique_ptr<IndexOrder>> orders;
        for (const IndexFile::CatalogueTag &tag : catalogue.tags)
            orders.push_back(indexes().orderFor(index, tag.info, mTable.codePage(), &trouble));
        const bool anyUsable =
            std::any_of(orders.begin(), orders.end(), [](const auto &order) { return order->isUsable(); });
        // A file none of whose orders this table can evaluate belongs elsewhere.
        if (anyUsable) {
            index.adopt(catalogue, std::move(orders));
            indexes().mendInterrupted(index);
            reportUnmaintained(index);
            return true;
        }
    }
    // Without declarations there is nothing to build from, and returning false makes openIndex
    // drop the file again.
    if (declared.isEmpty()) {
        qCDebug(lcXbase).noquote() << "index" << index.windowsName() << "not used:" << trouble;
        return false;
    }
    // A handle that may not write builds the orders for itself and leaves the file as it is.
    buildWith(index, declared, mTable.isReadOnly());
    return true;
}

void OrderSet::reportUnmaintained(const IndexFile &index) const
{
    // Its keys stay as the file holds them: a handle that writes says so at once.
    if (mTable.isReadOnly())
        return;
    for (const auto &order : index.orders()) {
        if (!order->isUsable())
            reportError(kv::GenCode::Data,
                        QStringLiteral("Die Ordnung %1 (Schlüssel \"%2\") der Indexdatei %3 wird nicht gepflegt: %4. "
                                       "Nach Änderungen an der Tabelle %5 ist sie veraltet.")
                            .arg(order->info().name, order->info().keyExpression, index.windowsName(),
                                 order->unusableReason(), mTable.filePath()),
                        index.windowsName());
    }
}

void OrderSet::addMissing(IndexFile &index, const QList<OrderDeclaration> &declared)
{
    // A handle that may not write leaves the file as it is.
    if (mTable.isReadOnly())
        return;
    // A declared order counts as missing when it is absent or unusable, or when its key or
    // condition differs by sameExpression.
    QList<OrderDeclaration> missing;
    for (const OrderDeclaration &order : declared) {
        const IndexOrder *present = index.order(order.name);
        if (!present || !present->isUsable() || !IndexOrder::sameExpression(present->info().keyExpression, order.key)
            || !IndexOrder::sameExpression(present->info().condition, order.condition))
            missing.append(order);
    }
    if (!missing.isEmpty())
        buildWith(index, missing, !index.isWritable() && index.isOpen());
}

void OrderSet::buildWith(IndexFile &index, const QList<OrderDeclaration> &declared, bool privateCopy)
{
    // The file's other orders stay, in their places; a declared one replaces its namesake.
    std::vector<std::unique_ptr<IndexOrder>> orders = index.takeOrders();
    for (const OrderDeclaration &declaration : declared) {
        TagInfo info;
        info.name = declaration.name;
        info.keyExpression = declaration.key;
        info.condition = declaration.condition;
        TableIndexes::putOrder(orders, std::make_unique<IndexOrder>(info, indexes().fields(), index.format(),
                                                                    mTable.codePage(), mTable.filePath()));
    }
    indexes().build(index, std::move(orders), privateCopy);
}

void OrderSet::createOrder(const QString &name, const QString &file, const QString &key, const QString &condition)
{
    // Pending changes of the current record are saved first, so that the keys built below see
    // them.
    mTable.save();
    bool isNew = false;
    const std::shared_ptr<IndexFile> index = acquire(file, &isNew);
    const QString tag = name.trimmed();
    // Only CDX limits the length of a tag name (10 characters); an NTX order takes any non-empty
    // name.
    if (tag.isEmpty() || (index->format() == IndexFormat::Cdx && tag.size() > 10))
        raiseError(kv::GenCode::Arg,
                   QStringLiteral("\"%1\" taugt nicht als Name einer Ordnung der Tabelle %2 "
                                  "(1 bis 10 Zeichen).")
                       .arg(name, mTable.filePath()),
                   mTable.filePath());
    // A new entry whose file already exists reads its catalogue first, so that buildWith keeps the
    // file's other orders instead of dropping them.
    if (isNew && QFileInfo::exists(index->hostPath()))
        loadCatalogue(*index, {});
    // privateCopy is false here, so the file is always written.
    buildWith(*index, {{tag, file, key, condition}}, false);
    // The header may claim the production index now that it exists.
    if (index == mOpen.front() && index->format() == IndexFormat::Cdx && !mTable.isReadOnly()
        && kv::equalsNoCase(QFileInfo(index->hostPath()).completeBaseName(),
                            QFileInfo(mTable.hostPath()).completeBaseName()))
        mTable.setStructuralIndexFlag(true);
    setControlling(index, kv::upper(tag));
}

void OrderSet::closeIndexes()
{
    QString error;
    // A failed save is only logged; the files are let go of in either case.
    if (!mOpen.empty() && !indexes().saveChanged(&error))
        qCWarning(lcXbase).noquote() << error;
    discardIndexes();
}

void OrderSet::discardIndexes()
{
    mOpen.clear();
    mControllingFile.reset();
    mControllingName.clear();
    mControllingOrder = {};
    mLast = {};
    // Without a navigator the table goes back to record-number order.
    mTable.setNavigator(nullptr);
}

// ---- choosing the order ----

std::vector<OrderSet::OpenOrder> OrderSet::allOrders() const
{
    // Files come in the order they were opened, each with its orders in file order, so order n is
    // result[n - 1].
    std::vector<OpenOrder> result;
    for (const auto &index : mOpen) {
        for (const auto &order : index->orders())
            result.push_back({index, order.get()});
    }
    return result;
}

IndexOrder *OrderSet::controlling() const
{
    if (!mControllingFile)
        return nullptr;
    // Looked up by name only when the file's orders were replaced: a walk step asks often.
    if (mControllingOrder.generation != mControllingFile->ordersGeneration() || !mControllingOrder.order)
        mControllingOrder = {mControllingFile->order(mControllingName), mControllingFile->ordersGeneration()};
    return mControllingOrder.order;
}

void OrderSet::setControlling(const std::shared_ptr<IndexFile> &file, const QString &name)
{
    setControlling(file, name, file ? file->order(name) : nullptr);
}

void OrderSet::setControlling(const std::shared_ptr<IndexFile> &file, const QString &name, IndexOrder *order)
{
    // The error is raised before anything changes, so an unusable order leaves the previous
    // control in place.
    if (order && !order->isUsable())
        raiseUnusable(*file, *order);
    mControllingFile = file;
    mControllingName = name;
    // The generation is recorded so that controlling() keeps using this pointer until the file's
    // orders are replaced.
    mControllingOrder = {order, file ? file->ordersGeneration() : 0};
    // The remembered cursor belonged to the previous order, so the next walk step has to find its
    // place afresh.
    mLast = {};
    mTable.setNavigator(file ? this : nullptr);
    // Scope keys are encoded by the controlling order's seekKey, so they are rebuilt from the kept
    // values; with no order they become empty, which means unbounded.
    mTop = scopeKey(mTopValue);
    mBottom = scopeKey(mBottomValue);
}

void OrderSet::raiseUnusable(const IndexFile &file, const IndexOrder &order) const
{
    raiseError(kv::GenCode::Arg,
               QStringLiteral("Die Ordnung %1 (Schlüssel \"%2\") der Indexdatei %3 lässt sich nicht verwenden: %4")
                   .arg(order.info().name, order.info().keyExpression, file.windowsName(), order.unusableReason()),
               file.windowsName());
}

bool OrderSet::setOrder(const QString &name)
{
    const QString wanted = name.trimmed();
    // A blank name selects the natural order.
    if (wanted.isEmpty())
        return setOrder(0);
    for (const auto &index : mOpen) {
        // The first open file that holds the name wins, and the order is stored under its own
        // spelling of the name.
        if (IndexOrder *order = index->order(wanted)) {
            setControlling(index, order->info().name, order);
            return true;
        }
    }
    return false;
}

bool OrderSet::setOrder(int number)
{
    if (number == 0) {
        setControlling(nullptr, {});
        return true;
    }
    const std::vector<OpenOrder> orders = allOrders();
    // A number that is negative or beyond the count returns false and leaves the control as it
    // was.
    if (number < 0 || number > int(orders.size()))
        return false;
    setControlling(orders[size_t(number - 1)].file, orders[size_t(number - 1)].order->info().name);
    return true;
}

QString OrderSet::orderName() const
{
    const IndexOrder *order = controlling();
    return order ? order->info().name : QString();
}

int OrderSet::orderNumber() const
{
    const IndexOrder *order = controlling();
    const std::vector<OpenOrder> orders = allOrders();
    for (size_t i = 0; i < orders.size(); ++i) {
        // Matched by pointer; the natural order, or an order no longer among the open files, gives
        // 0.
        if (orders[i].order == order)
            return int(i) + 1;
    }
    return 0;
}

QString OrderSet::orderKey() const
{
    const IndexOrder *order = controlling();
    return order ? order->info().keyExpression : QString();
}

QStringList OrderSet::orderNames() const
{
    QStringList names;
    for (const OpenOrder &open : allOrders())
        names.append(open.order->info().name);
    return names;
}

// ---- scopes, filter ----

QByteArray OrderSet::scopeKey(const QVariant &value) const
{
    const IndexOrder *order = controlling();
    // An invalid or null value, or the lack of a controlling order, gives an empty key, which
    // leaves that side unbounded.
    if (!order || !value.isValid() || value.isNull())
        return {};
    return order->seekKey(Value::fromVariant(value));
}

void OrderSet::setScopeTop(const QVariant &value)
{
    mTopValue = value;
    mTop = scopeKey(value);
}

void OrderSet::setScopeBottom(const QVariant &value)
{
    mBottomValue = value;
    mBottom = scopeKey(value);
}

void OrderSet::clearScope()
{
    setScopeTop({});
    setScopeBottom({});
}

Expression OrderSet::parseCondition(const QString &condition) const
{
    Expression parsed = Expression::parse(condition, indexes().fields(), mTable.filePath());
    // Anything other than a logical result is refused, because the filter and locate need a true
    // or false for each record.
    if (parsed.type() != ValueType::Logical)
        raiseError(kv::GenCode::Arg,
                   QStringLiteral("Die Bedingung \"%1\" der Tabelle %2 ist kein logischer Ausdruck.")
                       .arg(condition, mTable.filePath()),
                   mTable.filePath());
    return parsed;
}

void OrderSet::setFilter(const QString &condition)
{
    // A blank condition clears the filter instead of being parsed.
    if (condition.trimmed().isEmpty())
        clearFilter();
    else
        mFilter = parseCondition(condition);
}

bool OrderSet::passesFilter(const char *recordBytes) const
{
    if (mFilter.isNull())
        return true;
    RecordView view = indexes().fields();
    view.setRecord(recordBytes);
    return mFilter.isTrue(view);
}

// ---- seek, locate ----

bool OrderSet::seek(const QVariant &value, SeekMode mode)
{
    return seekValue(Value::fromVariant(value), mode);
}

bool OrderSet::seekValue(const Value &value, SeekMode mode)
{
    mTable.save();
    // An index file replaced by another process is taken up before the order is looked up.
    followReplacedIndex();
    const IndexOrder *order = controlling();
    if (!order || !order->tree()) {
        mFound = false;
        // Record 0 leaves the table on no record, the same as a failed search below.
        mTable.goTo(0);
        return false;
    }
    QByteArray key = order->seekKey(value);
    // Exact pads the key to its full length, e.g. "AB" becomes "AB" plus 8 blanks for a 10-byte
    // key, so "ABC" no longer matches; Partial compares only over the length of the value.
    if (mode == SeekMode::Exact && key.size() < order->shape().length)
        key.append(order->shape().length - key.size(), ' ');
    const bool descending = order->isDescending();
    const qint64 recNo = walk([&](TagTree &tree) -> qint64 {
        // The first entry of the key in the walking direction.
        Cursor at = descending ? lastNotAbove(tree, key) : tree.lowerBound(key);
        // A key before the top scope: the seek starts at the scope's first entry.
        if (at.isValid() && !mTop.isEmpty() && !inScope(tree, at)) {
            // The sign flips for descending orders, so a negative result means the key lies before
            // the top scope in the walking direction. A key past the bottom scope fails the scope
            // test below instead.
            const int beyondTop = tree.order().compare(tree.key(at), mTop) * (descending ? -1 : 1);
            if (beyondTop < 0)
                at = firstInScope(tree);
        }
        // Hidden records are passed over, but only while the walk stays inside the scope.
        while (at.isValid() && inScope(tree, at) && !mTable.isVisible(tree.recNo(at)))
            step(tree, at, true);
        // After the skipping the entry must still equal the key; landing on a later key means not
        // found.
        if (!at.isValid() || !inScope(tree, at) || tree.order().compare(tree.key(at), key) != 0)
            return 0;
        // The cursor is remembered so that a skip right after the seek goes on from here.
        return remember(tree, at);
    });
    mFound = recNo != 0;
    mTable.goTo(recNo);
    return mFound;
}

bool OrderSet::locate(const QString &condition)
{
    const Expression test = parseCondition(condition);
    RecordView view = indexes().fields();
    // The table's own goTop and skip are used, so the controlling order, the scopes, the filter
    // and hiding all apply, and a failed search ends at the end of the file.
    for (mTable.goTop(); !mTable.isEof(); mTable.skip(1)) {
        view.setRecord(mTable.recordBytes().constData());
        if (test.isTrue(view))
            return true;
    }
    return false;
}

// ---- relations ----

void OrderSet::setRelation(Table *child, const QString &expression)
{
    if (!child)
        return;
    // The child is held in a QPointer, so a child that has been destroyed turns null and is
    // skipped below.
    mRelations.push_back({child, Expression::parse(expression, indexes().fields(), mTable.filePath())});
    syncRelations();
}

void OrderSet::syncRelations()
{
    // mSyncing stops a child's move from re-entering this method; the rollback restores it on
    // every exit, including exceptions.
    if (mRelations.empty() || mSyncing)
        return;
    const QScopedValueRollback<bool> syncing(mSyncing, true);
    RecordView view = indexes().fields();
    view.setRecord(mTable.isEof() ? nullptr : mTable.recordBytes().constData());
    for (const Relation &relation : mRelations) {
        if (!relation.child || !relation.child->isOpen())
            continue;
        // At the end of this table each child goes to record 0.
        if (mTable.isEof()) {
            relation.child->goTo(0);
            continue;
        }
        // Children seek in Partial mode, the default.
        relation.child->orders().seekValue(relation.expression.evaluate(view));
    }
}

// ---- walking the controlling order ----

void OrderSet::followReplacedIndex()
{
    if (mControllingFile)
        indexes().followReplaced(*mControllingFile);
}

template <typename Op>
qint64 OrderSet::walk(Op &&op)
{
    IndexOrder *order = controlling();
    if (!order || !order->tree())
        return 0;
    // The order is looked up outside the read, but its tree is fetched again inside.
    return indexes().read(*mControllingFile, [&] {
        // The tree may have been replaced when the file was built anew.
        TagTree *tree = order->tree();
        return tree ? op(*tree) : qint64(0);
    });
}

bool OrderSet::inScope(TagTree &tree, const Cursor &at) const
{
    if (!at.isValid())
        return false;
    const QByteArrayView key = tree.key(at);
    // In a descending order the walk runs from high keys to low ones, so the comparisons are
    // negated. For example, with top "M" and bottom "C", the key "N" gives -1 * compare("N", "M")
    // < 0 and lies outside the scope.
    const int sign = controlling()->isDescending() ? -1 : 1;
    if (!mTop.isEmpty() && sign * tree.order().compare(key, mTop) < 0)
        return false;
    if (!mBottom.isEmpty() && sign * tree.order().compare(key, mBottom) > 0)
        return false;
    return true;
}

bool OrderSet::step(TagTree &tree, Cursor &at, bool forward) const
{
    // Forward on an ascending order, or backward on a descending one, means the next tree entry;
    // the other two cases mean the previous entry.
    return forward != controlling()->isDescending() ? tree.next(at) : tree.previous(at);
}

// The last entry whose key, compared over the length of the given one, is not above it.
OrderSet::Cursor OrderSet::lastNotAbove(TagTree &tree, const QByteArray &key)
{
    // upperBound is the first entry above the key, so the entry before it is the last one not
    // above; when no entry is above the key, the tree's last entry is used.
    Cursor at = tree.upperBound(key);
    if (at.isValid())
        tree.previous(at);
    else
        at = tree.last();
    return at;
}

OrderSet::Cursor OrderSet::firstInScope(TagTree &tree) const
{
    if (controlling()->isDescending())
        return mTop.isEmpty() ? tree.last() : lastNotAbove(tree, mTop);
    return mTop.isEmpty() ? tree.first() : tree.lowerBound(mTop);
}

OrderSet::Cursor OrderSet::lastInScope(TagTree &tree) const
{
    // In a descending walk the last record is the lowest key at or above the bottom scope.
    if (controlling()->isDescending())
        return mBottom.isEmpty() ? tree.first() : tree.lowerBound(mBottom);
    return mBottom.isEmpty() ? tree.last() : lastNotAbove(tree, mBottom);
}

// Where the record stands in the ascending tree: its own entry, or for a
// record outside the order (its condition is false) the entry after where
// its key would stand.
OrderSet::Cursor OrderSet::placeOf(TagTree &tree, qint64 recNo, bool *inOrder) const
{
    const IndexOrder *order = controlling();
    RecordView view = indexes().fields();
    const QByteArray bytes = mTable.recordBytesAt(recNo);
    // Empty bytes leave the view without a record.
    view.setRecord(bytes.isEmpty() ? nullptr : bytes.constData());
    // keyFor yields a key only when the record belongs to the order, and find() locates that exact
    // entry by key and record number.
    if (const std::optional<QByteArray> key = order->keyFor(view)) {
        Cursor at = tree.find(*key, quint32(recNo));
        if (at.isValid()) {
            *inOrder = true;
            return at;
        }
    }
    *inOrder = false;
    // The key is encoded from the expression alone, without the condition, so that a record
    // outside the order still gets a position by key and record number.
    const QByteArray key = encodeKey(order->keyExpression().evaluate(view), order->shape(), order->format(),
                                     mTable.codePage());
    return tree.lowerBound(key, quint32(recNo));
}

qint64 OrderSet::remember(TagTree &tree, Cursor at)
{
    const qint64 recNo = tree.recNo(at);
    mLast.order = controlling();
    mLast.recNo = recNo;
    // Storing the serial lets continuesFrom notice any change to the file since this step.
    mLast.serial = mControllingFile->serial();
    mLast.cursor = std::move(at);
    // Clearing the ahead cursor makes stepOn start the prefetch again from this place.
    mLast.ahead = {};
    return recNo;
}

bool OrderSet::continuesFrom(qint64 recNo) const
{
    // All four must hold; otherwise the record's place has to be searched for again.
    return mLast.order == controlling() && mLast.recNo == recNo && mLast.serial == mControllingFile->serial()
           && mLast.cursor.isValid();
}

qint64 OrderSet::stepOn(TagTree &tree, bool forward)
{
    Cursor &at = mLast.cursor;
    // Leaving the tree or the scope clears mLast, so a later call searches for its place afresh.
    if (!step(tree, at, forward) || !inScope(tree, at)) {
        mLast = {};
        return 0;
    }
    mLast.recNo = tree.recNo(at);
    // A walk in an index order jumps about the table: the record a few steps
    // ahead is fetched into the processor's cache while these are served.
    if (mLast.ahead.isValid() && mLast.aheadForward == forward) {
        if (step(tree, mLast.ahead, forward))
            mTable.prefetchRecord(tree.recNo(mLast.ahead));
    } else {
        mLast.ahead = at;
        mLast.aheadForward = forward;
        for (int i = 0; i < kPrefetchDistance && step(tree, mLast.ahead, forward); ++i)
            mTable.prefetchRecord(tree.recNo(mLast.ahead));
    }
    return mLast.recNo;
}

qint64 OrderSet::firstRecord()
{
    // Each walk from one end first takes up an index file that another process may have replaced.
    followReplacedIndex();
    return walk([&](TagTree &tree) -> qint64 {
        const Cursor at = firstInScope(tree);
        return inScope(tree, at) ? remember(tree, at) : 0;
    });
}

qint64 OrderSet::lastRecord()
{
    followReplacedIndex();
    return walk([&](TagTree &tree) -> qint64 {
        const Cursor at = lastInScope(tree);
        return inScope(tree, at) ? remember(tree, at) : 0;
    });
}

qint64 OrderSet::nextRecord(qint64 recNo)
{
    return neighbourRecord(recNo, true);
}

qint64 OrderSet::previousRecord(qint64 recNo)
{
    return neighbourRecord(recNo, false);
}

qint64 OrderSet::neighbourRecord(qint64 recNo, bool forward)
{
    // Record 0 or a negative number has no neighbour.
    if (recNo <= 0)
        return 0;
    // A step that goes straight on skips the check for a replaced file; the check for going
    // straight on is repeated inside the read.
    if (!continuesFrom(recNo))
        followReplacedIndex();
    return walk([&](TagTree &tree) -> qint64 {
        if (continuesFrom(recNo))
            return stepOn(tree, forward);
        bool inOrder = false;
        Cursor at = placeOf(tree, recNo, &inOrder);
        // The place is the record's entry, or the ascending entry after where it would stand.
        if (forward == controlling()->isDescending()) {
            if (at.isValid())
                tree.previous(at);
            else
                at = tree.last();
        } else if (inOrder) {
            tree.next(at);
        }
        // An invalid cursor fails the scope test, so the end of the tree gives 0.
        return inScope(tree, at) ? remember(tree, std::move(at)) : 0;
    });
}

} // namespace xbase
