#include "balances/viewer/schematreemodel.h"

namespace balances {

SchemaTreeModel::SchemaTreeModel(const SchemaEvaluation &evaluation, const QIcon &group, const QIcon &area,
                                 const QFont &font, QObject *parent)
    : QAbstractItemModel(parent)
    , mEvaluation(evaluation)
    , mGroup(group)
    , mArea(area)
    , mBold(font)
{
    mBold.setBold(true);
    indexLines();
}

void SchemaTreeModel::beginEvaluation()
{
    beginResetModel();
}

void SchemaTreeModel::endEvaluation()
{
    // The tables are rebuilt before endResetModel, so views requery against the new lines.
    indexLines();
    endResetModel();
}

// The members of each line, from the lines' parents: the lines come in tree
// order, so each line's members come in theirs.
void SchemaTreeModel::indexLines()
{
    const std::vector<EvaluatedLine> &lines = mEvaluation.lines();
    const size_t count = lines.size();
    mFirstChild.assign(count + 1, 0);
    mRowInParent.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (lines[i].parent >= 0)
            mRowInParent[i] = mFirstChild[size_t(lines[i].parent) + 1]++;
        else
            mRowInParent[i] = 0;
    }
    for (size_t i = 1; i <= count; ++i)
        mFirstChild[i] += mFirstChild[i - 1];
    mChildren.resize(size_t(mFirstChild[count]));
    // Each line is placed at its parent's start plus its own row; the example yields mChildren
    // {1,2}.
    for (size_t i = 0; i < count; ++i) {
        if (lines[i].parent >= 0)
            mChildren[size_t(mFirstChild[size_t(lines[i].parent)] + mRowInParent[i])] = int(i);
    }
}

const EvaluatedLine *SchemaTreeModel::lineOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() >= mEvaluation.lines().size())
        return nullptr;
    return &mEvaluation.lines()[index.internalId()];
}

QModelIndex SchemaTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row == 0 && !mEvaluation.lines().empty() ? createIndex(0, 0, quintptr(0)) : QModelIndex();
    const size_t line = parent.internalId();
    // A parent id past the table, or a row past its member count, gives an invalid index.
    if (line + 1 >= mFirstChild.size() || row >= mFirstChild[line + 1] - mFirstChild[line])
        return {};
    return createIndex(row, 0, quintptr(mChildren[size_t(mFirstChild[line] + row)]));
}

QModelIndex SchemaTreeModel::parent(const QModelIndex &child) const
{
    const EvaluatedLine *line = lineOf(child);
    if (!line || line->parent < 0)
        return {};
    // The parent's own row comes straight from mRowInParent, with no search among siblings.
    return createIndex(mRowInParent[size_t(line->parent)], 0, quintptr(line->parent));
}

int SchemaTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return mEvaluation.lines().empty() ? 0 : 1;
    if (parent.column() != 0)
        return 0;
    const size_t line = parent.internalId();
    return line + 1 < mFirstChild.size() ? mFirstChild[line + 1] - mFirstChild[line] : 0;
}

int SchemaTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant SchemaTreeModel::data(const QModelIndex &index, int role) const
{
    const EvaluatedLine *line = lineOf(index);
    if (!line)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return mEvaluation.text(*line);
    case Qt::DecorationRole:
        // Kind 1 gets the area icon; every other kind gets the group icon.
        return line->kind == 1 ? mArea : mGroup;
    case Qt::FontRole:
        // Only parentless lines are bold.
        return line->parent < 0 ? QVariant(mBold) : QVariant();
    case ObjectIdRole:
        return mEvaluation.objectId(*line);
    default:
        return {};
    }
}

} // namespace balances
