// The anchor of bench_writedb: a trivial D-Bus server in C++ with Qt D-Bus,
// one object with the method the program's objects offer, Call(s, av) -> v,
// that answers "1" and does nothing else. Served on the session bus that
// DBUS_SESSION_BUS_ADDRESS names under the bus name given as its argument;
// prints "ready" and serves until its standard input closes.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusVariant>
#include <QObject>
#include <QSocketNotifier>
#include <QVariantList>

#include <cstdio>
#include <unistd.h>

class TrivialObject : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korvanel.Automation")

public slots:
    QDBusVariant Call(const QString &, const QVariantList &) { return QDBusVariant(QStringLiteral("1")); }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QString service = application.arguments().value(1);
    QDBusConnection bus = QDBusConnection::sessionBus();
    TrivialObject object;
    if (!bus.registerObject(QStringLiteral("/trivial"), &object, QDBusConnection::ExportAllSlots)
        || !bus.registerService(service)) {
        std::fprintf(stderr, "not served: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            application.quit();
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}

#include "writedbtrivial.moc"
