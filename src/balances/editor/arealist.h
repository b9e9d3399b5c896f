#pragma once

#include <QListWidgetItem>
#include <QString>

class QListWidget;

namespace xbase {
class Table;
}

// The area list of the schema editor: one entry per area designation of the
// current profile that the shown schema does not hold yet. An entry's text is
// the key number, a blank and the designation's name; its value is the key
// number. The list keeps its entries in the traditional collation of their
// texts, also those that are given back.
namespace balances::arealist {

// An entry of the list, sorting by its text in the traditional collation.
class AreaEntry : public QListWidgetItem
{
public:
    AreaEntry(const QString &text, const QString &code);

    bool operator<(const QListWidgetItem &other) const override;
};

// Makes the list keep its entries sorted.
void prepare(QListWidget *list);

// Empties the list and fills it with one entry per record the designation
// table shows (the caller filters it to areas); none for a closed table.
void fill(QListWidget *list, xbase::Table &designations);

// Adds an entry at its sorted place.
void add(QListWidget *list, const QString &text, const QString &code);

// Takes every entry whose value is the key number, compared exactly, off the list.
void removeCode(QListWidget *list, const QString &code);

// The key number of an entry; empty for none.
QString code(const QListWidgetItem *entry);

} // namespace balances::arealist
