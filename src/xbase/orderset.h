#pragma once

#include "xbase/expr/expression.h"
#include "xbase/index/indexfile.h"
#include "xbase/navigator.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace xbase {

class Table;
class TableIndexes;

// An order a table server declares: its name, the index file that holds it
// (a name beside the table or a path; without extension the driver's .CDX or
// .NTX; empty: the table's production index), its key and condition. A
// missing, damaged or foreign index file is built from these.
struct OrderDeclaration
{
    QString name;
    QString file;
    QString key;
    QString condition = {};
};

// How seek compares: the beginning of the key, or the whole key padded with blanks.
enum class SeekMode { Partial, Exact };

// The orders of one table handle: the index files it has open, the
// controlling order, scopes, filter and relations. Order numbers count the
// orders of the open files in the order the files were opened, from 1;
// order 0 is the natural (record-number) order. While an order controls, the
// handle walks its records through this object.
class OrderSet : public Navigator
{
public:
    explicit OrderSet(Table &table);
    ~OrderSet() override;

    // The index file a declaration names, with the driver's extension where it
    // has none; no name: the table's production index (its name less the last
    // extension).
    static QString indexFileName(const QString &file, const QString &tableFilePath, IndexFormat format);

    // The index format of the handle's driver; the default extension of index files.
    IndexFormat format() const { return mFormat; }
    void setFormat(IndexFormat format) { mFormat = format; }

    // Opens an index file (a name in the table's folder, or a path). Its orders
    // are read from the file's catalogue and their keys built from the table;
    // an order whose expression this table cannot evaluate is kept unusable
    // with the keys the file holds (a handle that may write reports that it
    // is not maintained), and the first usable order controls. Visual FoxPro
    // expressions may name fields by the long names of their database container.
    // A missing, damaged or foreign file (one whose expressions do not fit the
    // table) is built anew from the declared orders, and declared orders the
    // file lacks (or holds with another key) are added to it. A read-only
    // handle builds keys in memory only and leaves the file as it is. Without
    // declared orders an unusable file is skipped with a debug trace. Returns
    // whether it opened.
    bool openIndex(const QString &file, const QList<OrderDeclaration> &declared = {});

    // Creates (or replaces, keeping its position) the order in the index file
    // (empty: the production index) and writes the file. The new order
    // controls afterwards. A name the file cannot hold, or a key or condition
    // that does not parse, raises an error naming it and the table.
    void createOrder(const QString &name, const QString &file, const QString &key, const QString &condition = {});

    // Closes every index file of the handle (writing changed ones).
    void closeIndexes();

    // Lets go of every index file without writing anything.
    void discardIndexes();

    // Makes the order of that name (without case) control; false when there is
    // none. An order of the file that this table cannot evaluate raises an
    // error naming it and its key.
    bool setOrder(const QString &name);

    // Makes order n control; 0 is the natural order. False when there is no
    // order n; an order that cannot be evaluated raises as above.
    bool setOrder(int number);

    // The controlling order's name (empty for the natural order) and number.
    QString orderName() const;
    int orderNumber() const;

    // The key expression of the controlling order.
    QString orderKey() const;

    // The names of all orders, in number order.
    QStringList orderNames() const;

    // Seeks a value in the controlling order: partial finds the first key that
    // begins with it, exact needs the whole key (text padded with blanks).
    // Deleted and filtered records are passed over. Found: the table stands on
    // the record; not found: at the end of the file. Without a controlling order
    // nothing is found.
    bool seek(const QVariant &value, SeekMode mode = SeekMode::Partial);

    // The same for a value of an expression (text, number, date, logical).
    bool seekValue(const Value &value, SeekMode mode = SeekMode::Partial);

    // Whether the last seek found its key.
    bool found() const { return mFound; }

    // Top and bottom scope of the controlling order: only keys from the top
    // scope (compared over its length) to the bottom scope are walked. A bottom
    // scope "key" + chr(255) takes every key that begins with "key". A null
    // value clears one side.
    void setScopeTop(const QVariant &value);
    void setScopeBottom(const QVariant &value);
    QVariant scopeTop() const { return mTopValue; }
    QVariant scopeBottom() const { return mBottomValue; }
    void clearScope();

    // A condition that navigation applies: records that do not meet it are
    // passed over like hidden deleted ones. Its text is kept as given.
    void setFilter(const QString &condition);
    QString filterText() const { return mFilter.text(); }
    bool hasFilter() const { return !mFilter.isNull(); }
    void clearFilter() { mFilter = Expression(); }

    // The record bytes meet the filter (always true without one).
    bool passesFilter(const char *recordBytes) const;

    // Goes to the first record from the top (in the controlling order) that
    // meets the condition; false and at the end of the file when none does.
    bool locate(const QString &condition);

    // Relates a child table: whenever this table moves, the child seeks the
    // expression's value (evaluated on this table's record) in its own
    // controlling order. The child is not owned.
    void setRelation(Table *child, const QString &expression);
    void clearRelations() { mRelations.clear(); }

    // Moves the related children; the table calls this after every move.
    void syncRelations();

    // Navigator: the controlling order's records within the scopes.
    qint64 firstRecord() override;
    qint64 lastRecord() override;
    qint64 nextRecord(qint64 recNo) override;
    qint64 previousRecord(qint64 recNo) override;

private:
    struct OpenOrder
    {
        std::shared_ptr<IndexFile> file;
        IndexOrder *order = nullptr;
    };
    using Cursor = TagTree::Cursor;
    struct Relation
    {
        QPointer<Table> child;
        Expression expression;
    };

    TableIndexes &indexes() const;
    QString indexHostPath(const QString &file, QString *windowsName) const;
    std::shared_ptr<IndexFile> acquire(const QString &file, bool *isNew);
    bool loadCatalogue(IndexFile &index, const QList<OrderDeclaration> &declared);
    [[noreturn]] void raiseUnusable(const IndexFile &file, const IndexOrder &order) const;
    void reportUnmaintained(const IndexFile &index) const;
    void buildWith(IndexFile &index, const QList<OrderDeclaration> &declared, bool privateCopy);
    void addMissing(IndexFile &index, const QList<OrderDeclaration> &declared);
    std::vector<OpenOrder> allOrders() const;
    IndexOrder *controlling() const;
    void setControlling(const std::shared_ptr<IndexFile> &file, const QString &name);
    // The same with the order of that name already looked up in the file.
    void setControlling(const std::shared_ptr<IndexFile> &file, const QString &name, IndexOrder *order);
    QByteArray scopeKey(const QVariant &value) const;
    Expression parseCondition(const QString &condition) const;

    // Takes the controlling order's index file anew when another process replaced it.
    void followReplacedIndex();

    // Walking the controlling order's tree in the order's direction (a
    // descending order walks the tree backwards), within the scopes.
    template <typename Op>
    qint64 walk(Op &&op);
    bool inScope(TagTree &tree, const Cursor &at) const;
    bool step(TagTree &tree, Cursor &at, bool forward) const;
    static Cursor lastNotAbove(TagTree &tree, const QByteArray &key);
    Cursor firstInScope(TagTree &tree) const;
    Cursor lastInScope(TagTree &tree) const;
    Cursor placeOf(TagTree &tree, qint64 recNo, bool *inOrder) const;
    qint64 remember(TagTree &tree, Cursor at);
    bool continuesFrom(qint64 recNo) const;
    qint64 neighbourRecord(qint64 recNo, bool forward);
    qint64 stepOn(TagTree &tree, bool forward);

    // How far ahead of a walk records are fetched into the cache.
    static constexpr int kPrefetchDistance = 32;

    Table &mTable;
    IndexFormat mFormat = IndexFormat::Cdx;
    std::vector<std::shared_ptr<IndexFile>> mOpen;
    std::shared_ptr<IndexFile> mControllingFile;
    QString mControllingName;
    QVariant mTopValue;
    QVariant mBottomValue;
    QByteArray mTop;
    QByteArray mBottom;
    Expression mFilter;
    std::vector<Relation> mRelations;
    bool mFound = false;
    bool mSyncing = false;

    // Where the last walk step ended, so that the next one goes on from there
    // while nothing changed (the index file's serial stayed).
    struct LastPlace
    {
        const IndexOrder *order = nullptr;
        qint64 recNo = 0;
        quint64 serial = 0;
        Cursor cursor;
        Cursor ahead; // kPrefetchDistance entries further in the walk
        bool aheadForward = true;
    };
    LastPlace mLast;

    struct ControllingOrder
    {
        IndexOrder *order = nullptr;
        quint64 generation = 0;
    };
    mutable ControllingOrder mControllingOrder;
};

} // namespace xbase
