#include "xbase/orderset.h"

#include "xbase/recordview.h"
#include "xbase/table.h"
#include "xbase/tablefile.h"
#include "xbase/tableindexes.h"
#include "xbase/xbaseerror.h"
#include "xbase/xbasetrace.h"

#include "platform/error/errorhandler.h"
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

QString OrderSet::indexHostPath(const QString &file, QString *windowsName) const
{
    // No name: the table's production index.
    QString name = file.trimmed();
    if (name.isEmpty())
        name = QFileInfo(winpath::fileName(mTable.filePath())).completeBaseName();
    if (!winpath::fileName(name).contains(u'.'))
        name += mFormat == IndexFormat::Cdx ? QStringLiteral(".CDX") : QStringLiteral(".NTX");
    // A bare name lies beside the table.
    if (!name.contains(u'\\') && !winpath::hasDrive(name))
        name = winpath::folderOf(mTable.filePath()) + name;
    *windowsName = winpath::Environment::instance().absolute(name);
    const QString host = winpath::resolve(*windowsName);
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
    const IndexFormat format = windowsName.endsWith(QStringLiteral(".NTX"), Qt::CaseInsensitive)
                                   ? IndexFormat::Ntx
                                   : IndexFormat::Cdx;
    for (const auto &open : mOpen) {
        if (open->hostPath() == host) {
            *isNew = false;
            return open;
        }
    }
    std::shared_ptr<IndexFile> index = indexes().acquire(host, windowsName, format, isNew);
    mOpen.push_back(index);
    return index;
}

bool OrderSet::openIndex(const QString &file, const QList<OrderDeclaration> &declared)
{
    bool isNew = false;
    const std::shared_ptr<IndexFile> index = acquire(file, &isNew);
    if (isNew && !loadCatalogue(*index, declared)) {
        mOpen.pop_back();
        return false;
    }
    addMissing(*index, declared);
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
    const IndexContent content = index.readCatalogue();
    QString trouble = content.reason;
    if (content.status == IndexContent::Ok) {
        std::vector<std::unique_ptr<OrderKeys>> orders;
        QStringList unusable; // why, by tag; empty for the tags that parse
        {
            const kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
            for (const TagKeys &tag : content.tags) {
                try {
                    orders.push_back(std::make_unique<OrderKeys>(tag.info, indexes().fields(), index.format(),
                                                                 mTable.codePage(), mTable.filePath()));
                    unusable.append(QString());
                } catch (const kv::Error &error) {
                    orders.push_back(nullptr);
                    unusable.append(error.description());
                    trouble = error.description();
                }
            }
        }
        // A file none of whose orders this table can evaluate belongs elsewhere.
        if (std::any_of(orders.begin(), orders.end(), [](const auto &order) { return order != nullptr; })) {
            keepUnusable(index, content.tags, orders, unusable);
            for (auto &order : orders)
                index.setOrder(std::move(order));
            indexes().rebuild(index);
            index.acceptOutsideState();
            index.markClean();
            return true;
        }
    }
    if (declared.isEmpty()) {
        qCDebug(lcXbase).noquote() << "index" << index.windowsName() << "not used:" << trouble;
        return false;
    }
    buildDeclared(index, declared);
    return true;
}

void OrderSet::keepUnusable(const IndexFile &index, const std::vector<TagKeys> &catalogue,
                            std::vector<std::unique_ptr<OrderKeys>> &orders, const QStringList &why) const
{
    if (std::all_of(orders.begin(), orders.end(), [](const auto &order) { return order != nullptr; }))
        return;
    // Keys that cannot be read are lost either way; the tag itself stays.
    const IndexContent stored = index.readKeys();
    const bool keysRead = stored.status == IndexContent::Ok && stored.tags.size() == catalogue.size();
    for (size_t i = 0; i < orders.size(); ++i) {
        if (orders[i])
            continue;
        const TagKeys &tag = keysRead ? stored.tags[i] : catalogue[i];
        qCWarning(lcXbase).noquote() << "order" << tag.info.name << "of" << index.windowsName()
                                     << "cannot be used and keeps its keys:" << why.at(i);
        orders[i] = std::make_unique<OrderKeys>(tag, index.format(), why.at(i));
    }
}

namespace {

// Expressions compared as a reader sees them: without case and blanks.
QString comparable(const QString &expression)
{
    QString text = kv::upper(expression);
    text.remove(u' ');
    return text;
}

} // namespace

void OrderSet::addMissing(IndexFile &index, const QList<OrderDeclaration> &declared)
{
    // A handle that may not write leaves the file as it is.
    if (mTable.isReadOnly())
        return;
    QList<OrderDeclaration> missing;
    for (const OrderDeclaration &order : declared) {
        const OrderKeys *present = index.order(order.name);
        if (!present || !present->isUsable() || comparable(present->info().keyExpression) != comparable(order.key)
            || comparable(present->info().condition) != comparable(order.condition))
            missing.append(order);
    }
    if (!missing.isEmpty())
        buildDeclared(index, missing);
}

void OrderSet::buildDeclared(IndexFile &index, const QList<OrderDeclaration> &declared)
{
    for (const OrderDeclaration &order : declared) {
        TagInfo info;
        info.name = order.name;
        info.keyExpression = order.key;
        info.condition = order.condition;
        index.setOrder(std::make_unique<OrderKeys>(info, indexes().fields(), index.format(), mTable.codePage(),
                                                   mTable.filePath()));
    }
    indexes().rebuild(index);
    // A handle that may not write still gets the keys in memory.
    QString error;
    if (mTable.isReadOnly())
        index.markClean();
    else if (!index.save(&error))
        qCWarning(lcXbase).noquote() << error;
}

void OrderSet::createOrder(const QString &name, const QString &file, const QString &key, const QString &condition)
{
    mTable.save();
    indexes().ensureCurrent(); // the other orders of the file are written with it
    bool isNew = false;
    const std::shared_ptr<IndexFile> index = acquire(file, &isNew);
    const QString tag = name.trimmed();
    if (tag.isEmpty() || (index->format() == IndexFormat::Cdx && tag.size() > 10))
        raiseError(kv::GenCode::Arg,
                   QStringLiteral("\"%1\" taugt nicht als Name einer Ordnung der Tabelle %2 "
                                  "(1 bis 10 Zeichen).")
                       .arg(name, mTable.filePath()),
                   mTable.filePath());
    if (isNew && QFileInfo::exists(index->hostPath()))
        loadCatalogue(*index, {});
    TagInfo info;
    info.name = tag;
    info.keyExpression = key;
    info.condition = condition;
    OrderKeys &order = index->setOrder(std::make_unique<OrderKeys>(info, indexes().fields(), index->format(),
                                                                   mTable.codePage(), mTable.filePath()));
    indexes().rebuild(*index, &order);
    QString error;
    if (!index->save(&error))
        raiseError(kv::GenCode::Create, error, index->windowsName());
    // The header may claim the production index now that it exists.
    if (index == mOpen.front() && index->format() == IndexFormat::Cdx && !mTable.isReadOnly()
        && kv::equalsNoCase(QFileInfo(index->hostPath()).completeBaseName(),
                            QFileInfo(mTable.hostPath()).completeBaseName()))
        mTable.setStructuralIndexFlag(true);
    setControlling(index, order.info().name);
}

void OrderSet::closeIndexes()
{
    QString error;
    for (const auto &index : mOpen) {
        if (index->isDirty() && !index->save(&error))
            qCWarning(lcXbase).noquote() << error;
    }
    discardIndexes();
}

void OrderSet::discardIndexes()
{
    mOpen.clear();
    mControllingFile.reset();
    mControllingName.clear();
    mTable.setNavigator(nullptr);
}

// ---- choosing the order ----

std::vector<OrderSet::OpenOrder> OrderSet::allOrders() const
{
    std::vector<OpenOrder> result;
    for (const auto &index : mOpen) {
        for (const auto &order : index->orders())
            result.push_back({index, order.get()});
    }
    return result;
}

const OrderKeys *OrderSet::currentOrder()
{
    indexes().ensureCurrent();
    return controlling();
}

OrderKeys *OrderSet::controlling() const
{
    return mControllingFile ? mControllingFile->order(mControllingName) : nullptr;
}

void OrderSet::setControlling(const std::shared_ptr<IndexFile> &file, const QString &name)
{
    if (file && !file->order(name)->isUsable())
        raiseUnusable(*file, *file->order(name));
    mControllingFile = file;
    mControllingName = name;
    mTable.setNavigator(file ? this : nullptr);
    mTop = scopeKey(mTopValue);
    mBottom = scopeKey(mBottomValue);
}

void OrderSet::raiseUnusable(const IndexFile &file, const OrderKeys &order) const
{
    raiseError(kv::GenCode::Arg,
               QStringLiteral("Die Ordnung %1 (Schlüssel \"%2\") der Indexdatei %3 lässt sich nicht verwenden: %4")
                   .arg(order.info().name, order.info().keyExpression, file.windowsName(), order.unusableReason()),
               file.windowsName());
}

bool OrderSet::setOrder(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return setOrder(0);
    for (const OpenOrder &open : allOrders()) {
        if (kv::equalsNoCase(open.order->info().name, wanted)) {
            setControlling(open.file, open.order->info().name);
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
    if (number < 0 || number > int(orders.size()))
        return false;
    setControlling(orders[size_t(number - 1)].file, orders[size_t(number - 1)].order->info().name);
    return true;
}

QString OrderSet::orderName() const
{
    const OrderKeys *order = controlling();
    return order ? order->info().name : QString();
}

int OrderSet::orderNumber() const
{
    const OrderKeys *order = controlling();
    const std::vector<OpenOrder> orders = allOrders();
    for (size_t i = 0; i < orders.size(); ++i) {
        if (orders[i].order == order)
            return int(i) + 1;
    }
    return 0;
}

QString OrderSet::orderKey() const
{
    const OrderKeys *order = controlling();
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
    const OrderKeys *order = controlling();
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

bool OrderSet::inScope(const KeyList &keys, KeyList::Position pos) const
{
    if (!pos.isValid())
        return false;
    const QByteArrayView key = keys.key(pos);
    if (!mTop.isEmpty() && keys.compareKeys(key, mTop) < 0)
        return false;
    if (!mBottom.isEmpty() && keys.compareKeys(key, mBottom) > 0)
        return false;
    return true;
}

Expression OrderSet::parseCondition(const QString &condition) const
{
    Expression parsed = Expression::parse(condition, indexes().fields(), mTable.filePath());
    if (parsed.type() != ValueType::Logical)
        raiseError(kv::GenCode::Arg,
                   QStringLiteral("Die Bedingung \"%1\" der Tabelle %2 ist kein logischer Ausdruck.")
                       .arg(condition, mTable.filePath()),
                   mTable.filePath());
    return parsed;
}

void OrderSet::setFilter(const QString &condition)
{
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
    const OrderKeys *order = currentOrder();
    if (!order) {
        mFound = false;
        mTable.goTo(0);
        return false;
    }
    QByteArray key = order->seekKey(value);
    if (mode == SeekMode::Exact && key.size() < order->shape().length)
        key.append(order->shape().length - key.size(), ' ');
    const KeyList &keys = order->keys();
    KeyList::Position pos = keys.lowerBound(key);
    if (!mTop.isEmpty() && pos.isValid() && keys.compareKeys(keys.key(pos), mTop) < 0)
        pos = keys.lowerBound(mTop);
    while (inScope(keys, pos) && !mTable.isVisible(keys.recNo(pos)))
        pos = keys.next(pos);
    mFound = inScope(keys, pos) && keys.compareKeys(keys.key(pos), key) == 0;
    mTable.goTo(mFound ? qint64(keys.recNo(pos)) : 0);
    return mFound;
}

bool OrderSet::locate(const QString &condition)
{
    const Expression test = parseCondition(condition);
    RecordView view = indexes().fields();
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
    mRelations.push_back({child, Expression::parse(expression, indexes().fields(), mTable.filePath())});
    syncRelations();
}

void OrderSet::syncRelations()
{
    if (mRelations.empty() || mSyncing)
        return;
    const QScopedValueRollback<bool> syncing(mSyncing, true);
    RecordView view = indexes().fields();
    view.setRecord(mTable.isEof() ? nullptr : mTable.recordBytes().constData());
    for (const Relation &relation : mRelations) {
        if (!relation.child || !relation.child->isOpen())
            continue;
        if (mTable.isEof()) {
            relation.child->goTo(0);
            continue;
        }
        relation.child->orders().seekValue(relation.expression.evaluate(view));
    }
}

// ---- walking the controlling order ----

KeyList::Position OrderSet::positionAtOrAfter(qint64 recNo) const
{
    const OrderKeys *order = controlling();
    const KeyList::Position pos = order->positionOf(quint32(recNo));
    if (pos.isValid())
        return pos;
    // A record outside the order (its condition is false): where its key would stand.
    RecordView view = indexes().fields();
    const QByteArray bytes = mTable.recordBytesAt(recNo);
    view.setRecord(bytes.isEmpty() ? nullptr : bytes.constData());
    const QByteArray key = encodeKey(order->keyExpression().evaluate(view), order->shape(), order->format(),
                                     mTable.codePage());
    return order->keys().lowerBound(key, quint32(recNo));
}

qint64 OrderSet::firstRecord()
{
    const OrderKeys *order = currentOrder();
    if (!order)
        return 0;
    const KeyList &keys = order->keys();
    const KeyList::Position pos = mTop.isEmpty() ? keys.first() : keys.lowerBound(mTop);
    return inScope(keys, pos) ? keys.recNo(pos) : 0;
}

qint64 OrderSet::lastRecord()
{
    const OrderKeys *order = currentOrder();
    if (!order)
        return 0;
    const KeyList &keys = order->keys();
    KeyList::Position pos = keys.last();
    if (!mBottom.isEmpty()) {
        const KeyList::Position after = keys.upperBound(mBottom);
        pos = after.isValid() ? keys.previous(after) : keys.last();
    }
    return inScope(keys, pos) ? keys.recNo(pos) : 0;
}

qint64 OrderSet::nextRecord(qint64 recNo)
{
    const OrderKeys *order = currentOrder();
    if (!order || recNo <= 0)
        return 0;
    const KeyList &keys = order->keys();
    KeyList::Position pos = order->positionOf(quint32(recNo));
    pos = pos.isValid() ? keys.next(pos) : positionAtOrAfter(recNo);
    return inScope(keys, pos) ? keys.recNo(pos) : 0;
}

qint64 OrderSet::previousRecord(qint64 recNo)
{
    const OrderKeys *order = currentOrder();
    if (!order || recNo <= 0)
        return 0;
    const KeyList &keys = order->keys();
    const KeyList::Position at = positionAtOrAfter(recNo);
    const KeyList::Position pos = at.isValid() ? keys.previous(at) : keys.last();
    return inScope(keys, pos) ? keys.recNo(pos) : 0;
}

} // namespace xbase
