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
    auto *translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        qCDebug(lcUi) << "Qt's German texts not found; its dialogs speak English";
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
