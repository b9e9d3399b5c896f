/*
 * Decides whether the catalogue may open. It reads the stored password, prompts only when one is
 * set, and refuses through one error box that carries a reason line. A right entry of a password
 * still kept in the clear also writes its digest.
 */
#include "catalogue/services/cataloguegate.h"

#include "catalogue/services/cataloguepassword.h"
#include "catalogue/services/cataloguetrace.h"

#include "gui/wdlgeingabe.h"

#include "platform/error/error.h"
#include "platform/ui/uiservices.h"

namespace catalogue {

namespace {

// The caption of the password check's prompt and of its refusal.
const QString kSecurityCaption = QStringLiteral("Objektverwaltung - Sicherheit");

void refuse(QWidget *owner, const QString &reason)
{
    kv::ui().messages->show({.owner = owner,
                             .text = QStringLiteral("Ich kann die Objektverwaltung nicht starten!\r\n") + reason,
                             .caption = kSecurityCaption,
                             .icon = kv::MessageIcon::Error,
                             .buttons = kv::MessageButtons::Ok});
}

} // namespace

bool passCatalogueGate(QWidget *owner)
{
    QString stored;
    try {
        stored = storedCataloguePassword();
    } catch (const kv::Error &error) {
        qCDebug(lcCatalogue).noquote() << "catalogue password not readable:" << error.toString();
        refuse(owner, QStringLiteral("Die Sicherheitseinstellungen sind nicht lesbar!"));
        return false;
    }
    // No password is set, so the catalogue opens without a prompt.
    if (stored.isEmpty())
        return true;
    wdlgEingabe prompt(owner, QStringLiteral("Bitte geben Sie das Passwort ein!"), true, kSecurityCaption);
    if (prompt.Show() == wdlgEingabe::kCancelled)
        return false;
    // passwordMatches trims the entry, so trailing spaces typed here do not count, but case does.
    if (!passwordMatches(prompt.EINGABE(), stored)) {
        refuse(owner, QStringLiteral("Das von Ihnen eingegebene Passwort ist falsch!\r\n"
                                     "(Achtung, das System unterscheidet Groß- und Kleinschreibung)"));
        return false;
    }
    // A failed write is only logged: the catalogue still opens, and the next right entry tries
    // again.
    if (!isPasswordDigest(stored) && !storeCataloguePassword(prompt.EINGABE()))
        qCWarning(lcCatalogue) << "the catalogue password is still kept in the clear: its digest could not be stored";
    return true;
}

} // namespace catalogue
