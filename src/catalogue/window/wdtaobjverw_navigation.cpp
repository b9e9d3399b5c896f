// Moving through the designations: a key from outside, the searches by key
// and by name, the next and previous buttons. Each move made here tells the
// window code 3 for the record it ends on and selects that record's tree item.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/pages/cataloguepage.h"
#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"
#include "gui/debug.h"
#include "gui/wdlgauswahl.h"
#include "settings/globals.h"

#include "platform/text/lettercase.h"
#include "xbase/table.h"

#include <QScopeGuard>

xbase::Table *WDTAOBJVERW::openTable() const
{
    xbase::Table *table = boundTable();
    return table && table->isOpen() ? table : nullptr;
}

void WDTAOBJVERW::moveQuietly(const std::function<void()> &move)
{
    if (xbase::Table *table = openTable()) {
        table->suspendNotification();
        const auto resume = qScopeGuard([table] { table->resetNotification(); });
        move();
    }
    NOTIFY(catalogue::kRecordChanged);
}

QWidget *WDTAOBJVERW::SELECTOBJECT(const QString &code)
{
    if (code.trimmed().isEmpty())
        return this;
    LOPENEDFORCODE(true);
    xbase::Table *table = openTable();
    if (!table) {
        debug(QStringLiteral("server not used"));
        return this;
    }
    table->goTop();
    if (catalogue::seekKey(*table, code)) {
        NOTIFY(catalogue::kRecordChanged);
        if (auto *current = qobject_cast<MyDataWindow *>(TABCONTROL()->CURRENTPAGE()))
            current->NOTIFY(catalogue::kRecordChanged);
        selectTreeItem(catalogue::lookupKey(code));
        return this;
    }
    // No such key: the first designation whose key begins with it.
    const QString prefix = catalogue::lookupKey(code);
    moveQuietly([table, &prefix] {
        for (table->goTop(); !table->isEof(); table->skip(1)) {
            if (catalogue::lookupKey(table->value(catalogue::field::CODE_NR).toString()).startsWith(prefix))
                break;
        }
    });
    selectCurrentItem();
    return this;
}

void WDTAOBJVERW::PBSUCHEN()
{
    search({QStringLiteral("CODE_NR"), QStringLiteral("TYPUS")}, {});
}

void WDTAOBJVERW::PBSUCHENAME()
{
    search({QStringLiteral("TYPUS"), QStringLiteral("CODE_NR")}, globals().gcLanguage);
}

void WDTAOBJVERW::search(const QStringList &fields, const QString &language)
{
    xbase::Table *table = openTable();
    const qint64 noted = table ? table->recNo() : 0;
    if (!SAVERECORD() || !table || !table->isOpen())
        return;
    qint64 chosen = 0;
    {
        table->suspendNotification();
        const auto resume = qScopeGuard([table] { table->resetNotification(); });
        wdlgAuswahl dialog(this, QStringLiteral("Suche Zonara Korvanel 5 Objekt"), table, fields, language);
        dialog.Show();
        chosen = dialog.nRecno();
    }
    table->goTo(chosen == 0 ? noted : chosen);
    selectCurrentItem();
}

void WDTAOBJVERW::PBVOR()
{
    step(true);
}

void WDTAOBJVERW::PBZURUECK()
{
    step(false);
}

// One record on in key order; past the last (first) record to the first (last).
void WDTAOBJVERW::step(bool forward)
{
    if (!SAVERECORD())
        return;
    xbase::Table *table = openTable();
    if (!table)
        return;
    moveQuietly([table, forward] {
        if (forward) {
            table->skip(1);
            if (table->isEof())
                table->goTop();
        } else {
            table->skip(-1);
            if (table->isBof())
                table->goBottom();
        }
    });
    selectCurrentItem();
}
