/*
 * Creates a drawing's balance table through balancetablefile and reports progress through an
 * optional status callback. On failure it traces the reason and shows the user a warning listing
 * the likely causes.
 */
#include "projects/createobjektdb.h"

#include "projects/projectstrace.h"

#include "balances/services/balancetablefile.h"
#include "platform/text/controlchars.h"
#include "platform/ui/uiservices.h"

bool CREATEOBJEKTDB(const QString &name, const QString &decimals, const QString &kind, const QString &folder,
                    const std::function<void(const QString &)> &showStatus)
{
    // The name is the client's: shown bounded.
    const QString path = kv::shownBounded(balances::balanceTableBase(folder, kind, name));
    // The status callback is optional, so an empty function simply gets no status text.
    if (showStatus)
        showStatus(QStringLiteral("Ich erzeuge die Datenbank ") + path);
    QString reason;
    // The reason is filled only for the trace. The user sees the fixed warning text and never the
    // reason itself.
    if (balances::createBalanceTable(folder, kind, name, decimals, &reason))
        return true;
    qCDebug(projects::lcProjects).noquote() << "CREATEOBJEKTDB" << path << ":" << kv::shownBounded(reason);
    kv::ui().messages->show(
        {.text = QStringLiteral("Ich kann die Sachdatenbank nicht erzeugen.\r\nBitte überprüfen Sie, ob Sie gerade die "
                                "Flächenbilanz\r\nzur aktuellen Zeichnung geöffnet haben,\r\ndie Datei ")
                 + path
                 + QStringLiteral(" mit einem\r\nanderen Datenbankprogramm bearbeiten oder\r\nkeine Schreibrechte auf "
                                  "der Festplatte besitzen\r\nund exportieren Sie dann die Daten erneut.\r\nDie Daten "
                                  "sind inkonsistent!"),
         .caption = QStringLiteral("Fehler beim Erzeugen der Sachdatenbank!"),
         .icon = kv::MessageIcon::Warning});
    // The caller learns of the failure only from false, because the warning has already been shown
    // here.
    return false;
}
