// The Internet menu's links: the home page and a mail to the support.

#include "frame/myshellwindow.h"

#include "settings/folders.h"
#include "settings/globals.h"
#include "settings/productlinks.h"
#include "settings/registrykeys.h"
#include "settings/version.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// A web address with a host; the setting must not open a program or a file.
bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

// A plain mail address: nothing that would add recipients or mail fields.
bool isPlainMailAddress(const QString &address)
{
    static const QRegularExpression plain(QStringLiteral(
        R"(^[A-Za-z0-9._+-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$)"));
    return plain.match(address).hasMatch();
}

// Why a link of the Internet menu goes nowhere: its setting is empty or holds
// no address of its kind; the user learns where the installation keeps it.
void tellMissingAddress(QWidget *owner, const QString &caption, const QString &what, const QString &value,
                        const QString &valueName)
{
    const QString problem = value.isEmpty()
        ? QStringLiteral("Für %1 ist keine Adresse eingerichtet.").arg(what)
        : QStringLiteral("Die für %1 eingerichtete Adresse \"%2\" ist keine gültige Adresse.").arg(what, value);
    kv::ui().messages->show(
        {.owner = owner,
         .text = problem + QStringLiteral("\r\nDie Adresse steht im Wert \"%1\" unter\r\nHKEY_LOCAL_MACHINE\\%2.")
                               .arg(valueName, frame::kProductKey),
         .caption = caption,
         .icon = kv::MessageIcon::Information});
}

} // namespace

void MYSHELLWINDOW::GOWWW()
{
    const QString setting = frame::homepageSetting().trimmed();
    const QUrl homepage(setting, QUrl::StrictMode);
    if (!isWebAddress(homepage)) {
        tellMissingAddress(this, QStringLiteral("Zonara Homepage"), QStringLiteral("die Zonara-Homepage"), setting,
                           QStringLiteral("Homepage"));
        return;
    }
    kv::ui().desktop->openUrl(homepage);
}

void MYSHELLWINDOW::MAILTOSUPPORT()
{
    // The folders as the work folder was given, in its letter case.
    const QString workFolder = winpath::withTrailingBackslash(globals().workFolder);
    kv::ui().messages->show(
        {.owner = this,
         .text = QStringLiteral("Bitte beachten Sie folgende Hinweise: \r\n"
                                "Machen Sie möglichst genaue Angaben, welche Arbeitsschritte Sie ausgeführt haben, \r\n"
                                "bevor das Problem aufgetreten ist und welches Ziel Sie erreichen wollen.\r\n\r\n"
                                "Senden Sie folgende Dateien als Anhang mit, falls Sie Fehlermeldungen im Programm "
                                "erhalten:\r\n")
                 + workFolder + QStringLiteral("FRMERROR.LOG und ") + frame::siblingFolder(workFolder, QStringLiteral("USR"))
                 + QStringLiteral("FEHLER.TXT"),
         .caption = QStringLiteral("Support-Email"),
         .icon = kv::MessageIcon::Information});

    const QString address = frame::supportMailSetting().trimmed();
    if (!isPlainMailAddress(address)) {
        tellMissingAddress(this, QStringLiteral("Support-Email"), QStringLiteral("den Zonara-Support"), address,
                           QStringLiteral("SupportMail"));
        return;
    }
    // Subject and body are encoded: a version text with "&" or "?" adds no field.
    QUrlQuery fields;
    fields.addQueryItem(QStringLiteral("subject"), QStringLiteral("Support-Anfrage"));
    fields.addQueryItem(QStringLiteral("body"),
                        QStringLiteral("Ich habe eine Frage zu Zonara Korvanel 5 Version: ") + GETVERSION());
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(address);
    mail.setQuery(fields);
    kv::ui().desktop->openUrl(mail);
}
