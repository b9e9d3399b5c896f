#include "platform/ui/guardedapplication.h"

#include "platform/error/error.h"
#include "platform/ui/uilog.h"
#include "platform/ui/uiservices.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace kv {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // German whatever the environment says: Qt's texts, the file types of its
    // dialogs and every text the default locale writes.
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // "qt" brings Qt's modules (qtbase, qtmultimedia, ...); the help viewer has its own.
    for (const QString &catalogue : {QStringLiteral("qt"), QStringLiteral("qt_help")}) {
        auto *translator = new QTranslator(this);
        if (translator->load(german, catalogue, QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installTranslator(translator);
        else
            qCDebug(lcUi) << "Qt's German texts" << catalogue << "not found; they stay English";
    }
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const kv::Error &error) {
        stopped(receiver, error.toString());
    } catch (const std::exception &error) {
        stopped(receiver, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        stopped(receiver, QStringLiteral("unknown exception"));
    }
    return false;
}

void GuardedApplication::stopped(QObject *receiver, const QString &what)
{
    qCWarning(lcUi).noquote() << "error stopped at the event loop:" << what << "receiver:"
                              << (receiver ? receiver->metaObject()->className() : "none");
    try {
        ui().beeps->beep(BeepKind::Error);
    } catch (...) {
        // the beep is a courtesy; nothing may leave notify()
    }
}

} // namespace kv
