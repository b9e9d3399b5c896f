#pragma once

#include "balances/services/schemaevaluation.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QIcon>

#include <vector>

namespace balances {

// The evaluated schema as the schema page's tree shows it: the sum node at
// the top (bold), under each element its members, a group's icon for the sum
// node and the groups, an area's for the areas. An item's text is made from
// the evaluation's rows when the view asks for it; an area carries its object
// id in ObjectIdRole. The model reads the page's evaluation and follows it
// between beginEvaluation and endEvaluation.
class SchemaTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The role of an area's object id (empty for groups and the sum node).
    static constexpr int ObjectIdRole = Qt::UserRole;

    SchemaTreeModel(const SchemaEvaluation &evaluation, const QIcon &group, const QIcon &area, const QFont &font,
                    QObject *parent = nullptr);

    // Around every evaluation of the evaluation the model reads.
    void beginEvaluation();
    void endEvaluation();

    // The sum node; invalid when the tree is empty.
    QModelIndex sumNode() const { return index(0, 0); }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void indexLines();
    const EvaluatedLine *lineOf(const QModelIndex &index) const;

    const SchemaEvaluation &mEvaluation;
    QIcon mGroup;
    QIcon mArea;
    QFont mBold;
    std::vector<int> mFirstChild; // per line: where its members begin in mChildren; one more at the end
    std::vector<int> mChildren;   // the members of every line, each line's in tree order
    std::vector<int> mRowInParent;
};

} // namespace balances
