// The automation members of the application object that answer from the
// program's state: folders, names, visibility, messages, the clipboard.

#include "frame/start/kor2000.h"

#include "frame/start/comcomponent.h"
#include "frame/start/serveridentity.h"

#include "frame/myshellwindow.h"
#include "frame/openlawtext.h"
#include "frame/projectkey.h"
#include "frame/showinfopage.h"
#include "settings/folders.h"
#include "settings/globals.h"
#include "settings/logging.h"
#include "tables/getexepath.h"

#include "platform/automation/activation.h"
#include "platform/automation/automationvalue.h"
#include "platform/error/error.h"
#include "platform/text/controlchars.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"
#include "xbase/fieldvalue.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// A logical as a client passes it (a logical or a VARIANT_BOOL); nothing for another value.
std::optional<bool> logicalOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool || kv::isVariantBool(value))
        return value.toBool();
    return std::nullopt;
}

// A client's text with "|" as the line break.
QString clientLines(const QVariant &text)
{
    return text.toString().replace(u'|', QStringLiteral("\r\n"));
}

} // namespace

void KOR2000::logRequest(const QString &request, const QStringList &arguments)
{
    QString line = QStringLiteral("ActiveX-Anfrage: ") + request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            line += u' ';
        line += kv::shownBounded(arguments[i]);
    }
    LOGGING(line);
}

QString KOR2000::DEFAULTFILEPATH()
{
    if (mDefaultFilePath.isEmpty())
        mDefaultFilePath = FULLNAMEDIRECTORY();
    return mDefaultFilePath;
}

void KOR2000::DEFAULTFILEPATH(const QVariant &path)
{
    if (path.typeId() == QMetaType::QString)
        mDefaultFilePath = winpath::withTrailingBackslash(xbase::withoutTrailingBlanks(path.toString()));
}

// Kept once the work folder is known; before, the empty text.
QString KOR2000::FULLNAME()
{
    if (mFullName.isEmpty()) {
        const QString folder = GETEXEPATH();
        if (!folder.isEmpty())
            mFullName = (folder + kv::upper(QFileInfo(mEnvironment.programPath).fileName())).left(255);
    }
    return mFullName;
}

QString KOR2000::FULLNAMEDIRECTORY()
{
    const QString name = FULLNAME();
    return name.left(name.lastIndexOf(u'\\') + 1);
}

QString KOR2000::WORKINGDIRECTORY()
{
    if (mWorkingDirectory.isEmpty())
        mWorkingDirectory = globals().gcDBKPath;
    return mWorkingDirectory;
}

QVariant KOR2000::INTERACTIVE() const
{
    return mComponent->Interactive();
}

void KOR2000::INTERACTIVE(const QVariant &interactive)
{
    if (const auto value = logicalOf(interactive))
        mComponent->setInteractive(*value);
}

QString KOR2000::NAME() const
{
    return frame::kServerName;
}

void KOR2000::VISIBLE(const QVariant &visible)
{
    const std::optional<bool> value = logicalOf(visible);
    if (!value)
        return;
    MYSHELLWINDOW *shell = APPLICATIONWINDOW();
    if (*value) {
        if (shell) {
            shell->show();
            mComponent->setInteractive(true);
        }
        mVisible = shell != nullptr;
    } else {
        if (shell)
            shell->hide();
        mComponent->setInteractive(false);
        mVisible = false;
    }
}

void KOR2000::LFLBILOPEN(const QVariant &open)
{
    if (const auto value = logicalOf(open))
        mFlBilOpen = *value;
}

void KOR2000::balanceViewerOpened(QObject *viewer)
{
    mOpenBalanceViewers.insert(viewer);
    mFlBilOpen = true;
}

void KOR2000::balanceViewerClosed(QObject *viewer)
{
    if (mOpenBalanceViewers.remove(viewer) && mOpenBalanceViewers.isEmpty())
        mFlBilOpen = false;
}

void KOR2000::SHOWGESETZ(const QVariant &name)
{
    const QString law = kv::upper(name.toString().trimmed());
    logRequest(QStringLiteral("ShowGesetz "), {law});
    OPENLAWTEXT(law);
}

QString KOR2000::GETSYSTEMINFO(const QVariant &keyWord)
{
    const QString word = kv::upper(keyWord.toString().trimmed());
    logRequest(QStringLiteral("GetSystemInfo "), {word});
    const QString &workFolder = globals().gcDBKPath;
    if (word == u"LAUFWERK")
        return QString(winpath::Environment::instance().currentDrive()) + u':';
    if (word == u"DBK-PFAD")
        return workFolder;
    for (const char16_t *sibling : {u"SYS", u"GFK", u"USR", u"PRG", u"DGM"}) {
        if (word == QString::fromUtf16(sibling) + QStringLiteral("-PFAD"))
            return frame::siblingFolder(workFolder, QString::fromUtf16(sibling));
    }
    if (word == u"AKTIVES-PROJEKT") {
        const MYSHELLWINDOW *shell = APPLICATIONWINDOW();
        return shell ? frame::projectKey(shell->AKTIVESPROJEKT()) : QString();
    }
    return {};
}

void KOR2000::SHOWMESSAGE(const QVariant &type, const QVariant &text)
{
    logRequest(QStringLiteral("ShowMessage "), {type.toString(), text.toString()});
    const QString kind = kv::upper(type.toString().trimmed());
    if (kind == u"ZANT_INFO") {
        SHOWINFOPAGE(this);
        return;
    }
    const QList<std::pair<QString, kv::MessageIcon>> kinds{{QStringLiteral("INFO"), kv::MessageIcon::Information},
                                                           {QStringLiteral("WARNING"), kv::MessageIcon::Warning},
                                                           {QStringLiteral("ERROR"), kv::MessageIcon::Error}};
    for (const auto &[name, icon] : kinds) {
        if (kind == name) {
            kv::ui().messages->show(
                {.text = clientLines(text), .caption = QStringLiteral("Zonara Korvanel 5"), .icon = icon, .topmost = true});
            return;
        }
    }
    kv::ui().messages->show({.text = QStringLiteral("Messagebox vom Typ ") + kv::shownBounded(kind)
                                     + QStringLiteral(" nicht verfügbar!"),
                             .caption = QStringLiteral("Programmfehler"),
                             .icon = kv::MessageIcon::Information,
                             .topmost = true});
}

QVariant KOR2000::COPY(const QVariant &text)
{
    logRequest(QStringLiteral("Copy (Clipboard)"), {text.toString()});
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(clientLines(text));
    return 1;
}

QVariant KOR2000::IMPORTPOINTSFROMDB()
{
    const QString program = winpath::withTrailingBackslash(globals().gcDBKPath) + QStringLiteral("IMPPOINT.EXE");
    if (globals().gcDBKPath.isEmpty() || !winpath::Environment::instance().isFile(program)) {
        kv::ui().messages->show({.text = QStringLiteral("Ich habe das Programm zum Importieren der Punkte nicht gefunden!\r\n"
                                                        "(IMPPOINT.EXE fehlt!)"),
                                 .caption = QStringLiteral("Zonara Korvanel 5 Punktimport"),
                                 .icon = kv::MessageIcon::Error});
        return 0;
    }
    try {
        kv::getOrCreateObject(QStringLiteral("mdpoints.application"));
        return 1;
    } catch (const kv::Error &) {
        return 0; // the error handler has seen why
    }
}

KOR2000 *KOR2000::STARTOBJVW(const QVariant &keyNumber, const QVariant &page)
{
    if (MYSHELLWINDOW *shell = APPLICATIONWINDOW())
        shell->EXTRASOBJEKTVERWALTUNG(keyNumber, page);
    return this;
}
