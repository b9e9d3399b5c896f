#include "balances/editor/arealist.h"

#include "catalogue/services/designationtable.h"

#include "platform/text/collation.h"
#include "xbase/table.h"

#include <QListWidget>

namespace balances::arealist {

namespace {

constexpr int kCodeRole = Qt::UserRole;

} // namespace

AreaEntry::AreaEntry(const QString &text, const QString &code)
    : QListWidgetItem(text)
{
    setData(kCodeRole, code);
}

bool AreaEntry::operator<(const QListWidgetItem &other) const
{
    return kv::Collation::traditional().compare(text(), other.text()) < 0;
}

void prepare(QListWidget *list)
{
    list->setSortingEnabled(true);
}

void fill(QListWidget *list, xbase::Table &designations)
{
    list->clear();
    if (!designations.isOpen())
        return;
    using namespace catalogue::field;
    for (designations.goTop(); !designations.isEof(); designations.skip()) {
        const QString code = designations.valueTrimmed(CODE_NR).toString();
        add(list, code + u' ' + designations.valueTrimmed(TYPUS).toString(), code);
    }
}

void add(QListWidget *list, const QString &text, const QString &code)
{
    list->addItem(new AreaEntry(text, code));
}

void removeCode(QListWidget *list, const QString &code)
{
    for (int row = list->count() - 1; row >= 0; --row) {
        if (arealist::code(list->item(row)) == code)
            delete list->takeItem(row);
    }
}

QString code(const QListWidgetItem *entry)
{
    return entry ? entry->data(kCodeRole).toString() : QString();
}

} // namespace balances::arealist
