// "&Kopieren..." of the balance list pages: the whole table as text on the clipboard.

#include "balances/viewer/wdtaflbiltable.h"

#include "balances/output/balanceclipboardtext.h"
#include "balances/services/balancerows.h"
#include "platform/error/error.h"
#include "platform/ui/uiservices.h"
#include "xbase/table.h"

#include <QClipboard>
#include <QGuiApplication>

void WDTAFLBILTABLE::PBKOPIEREN(bool showMessage)
{
    auto *table = qobject_cast<xbase::Table *>(SERVER());
    if (!table || !table->isOpen())
        return;
    // The text is complete before the clipboard is touched: a table that
    // cannot be read leaves the old content there.
    QString text;
    try {
        text = balances::balanceClipboardText(balances::readBalanceRows(*table), mKind);
    } catch (const kv::Error &) {
        return; // the error handler has said why
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    if (!showMessage)
        return;
    const QString title = balances::balanceTitle(mKind);
    kv::ui().messages->show({.owner = this,
                             .text = QStringLiteral("Das Ergebnis für die ") + title
                                 + QStringLiteral(" wurde\r\nin die Windows-Zwischenablage kopiert!"),
                             .caption = title,
                             .icon = kv::MessageIcon::Information});
}
