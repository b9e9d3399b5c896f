#pragma once

#include <QList>
#include <QString>

namespace tables {

// One order that a table server declares: its tag, the index file that holds it
// (a name without folder and extension: beside the table, extension by driver)
// and its key expression. A server lists its orders in their creation order; the
// first is the one that controls after opening.
struct OrderSpec
{
    QString tag;
    QString file;
    QString key;

    friend bool operator==(const OrderSpec &, const OrderSpec &) = default;
};

using OrderSpecs = QList<OrderSpec>;

} // namespace tables
