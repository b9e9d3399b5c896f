// The second process of the D-Bus tests.
//   automation_peer client <progId>          calls the object another process publishes
//   automation_peer activate <progId>        creates the object (the bus starts its server), calls it, quits it
//   automation_peer serve <progId> [/Automation]   publishes a SampleServer, as the bus starts it
//   automation_peer wait <progId> <name>      calls Wait(name) of the object another process publishes
// Results go to stdout as "name=value" lines.

#include "sampleserver.h"

#include "platform/automation/activation.h"
#include "platform/automation/automationref.h"
#include "platform/automation/dbusserver.h"

#include <QCoreApplication>
#include <QDate>
#include <QTimer>

#include <iostream>
#include <string>

namespace {

void print(const QString &name, const QString &value)
{
    std::cout << name.toStdString() << '=' << value.toStdString() << std::endl;
}

QString faultText(const kv::Error &error)
{
    return QStringLiteral("%1/%2").arg(error.subSystem()).arg(error.genCode());
}

// What a value looks like, kinds included, so the test sees what travelled.
QString describe(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("<kein Wert>");
    if (value.metaType().id() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant &element : value.toList())
            parts.append(describe(element));
        return u'[' + parts.join(u',') + u']';
    }
    return QStringLiteral("%1:%2").arg(QString::fromLatin1(value.metaType().name()), value.toString());
}

template<typename Work>
void expectError(const QString &name, Work work)
{
    try {
        work();
        print(name, QStringLiteral("kein Fehler"));
    } catch (const kv::Error &error) {
        print(name, faultText(error));
    }
}

int runClient(const QString &progId)
{
    const kv::AutomationRef server = kv::getActiveObject(progId);
    print(QStringLiteral("caption"), server.get(QStringLiteral("caption")).toString());
    server.put(QStringLiteral("CAPTION"), QStringLiteral("Vom Nachbarn"));
    print(QStringLiteral("caption2"), server.get(QStringLiteral("Caption")).toString());
    server.put(QStringLiteral("Visible"), true);
    print(QStringLiteral("visible"), describe(server.get(QStringLiteral("Visible"))));
    print(QStringLiteral("twice"), describe(server.call(QStringLiteral("Twice"), {21})));
    print(QStringLiteral("echo"), describe(server.call(QStringLiteral("Echo"),
                                                       {QDate(2002, 12, 24), QVariantList{1, QStringLiteral("ä"), QVariant(), false}})));
    print(QStringLiteral("echo1"), describe(server.call(QStringLiteral("Echo"), {qint64(1) << 40})));
    server.put(QStringLiteral("Item"), {2}, QStringLiteral("zwei"));

    const kv::AutomationRef child = server.getObject(QStringLiteral("Child"));
    print(QStringLiteral("child"), child.get(QStringLiteral("Caption")).toString());
    print(QStringLiteral("samechild"), describe(server.getObject(QStringLiteral("child")) == child));
    print(QStringLiteral("ischild"), describe(server.call(QStringLiteral("IsChild"), {child.toVariant()})));
    child.put(QStringLiteral("Caption"), QStringLiteral("Kind2"));
    print(QStringLiteral("nobody"), describe(QVariant(server.getObject(QStringLiteral("Nobody")).isNull())));
    const kv::AutomationRef lent = server.getObject(QStringLiteral("Lend"));
    print(QStringLiteral("lent"), lent.get(QStringLiteral("Caption")).toString());

    expectError(QStringLiteral("deleteLater"), [&] { server.call(QStringLiteral("deleteLater")); });
    expectError(QStringLiteral("hidden"), [&] { server.call(QStringLiteral("Hidden")); });
    expectError(QStringLiteral("command"), [&] { server.call(QStringLiteral("Refresh")); });
    expectError(QStringLiteral("objectName"), [&] { server.put(QStringLiteral("objectName"), QStringLiteral("x")); });
    expectError(QStringLiteral("twiceText"), [&] { server.call(QStringLiteral("Twice"), {QStringLiteral("zwei")}); });
    try {
        server.call(QStringLiteral("Fail"));
    } catch (const kv::Error &error) {
        print(QStringLiteral("fail"), faultText(error) + u' ' + error.description());
    }

    // The test process destroys the child now; the old reference must then fail.
    print(QStringLiteral("phase"), QStringLiteral("1"));
    std::string line;
    std::getline(std::cin, line);
    expectError(QStringLiteral("oldchild"), [&] { child.get(QStringLiteral("Caption")); });
    print(QStringLiteral("caption3"), server.get(QStringLiteral("Caption")).toString());
    return 0;
}

int runActivate(const QString &progId)
{
    expectError(QStringLiteral("before"), [&] { kv::getActiveObject(progId); });
    const kv::AutomationRef server = kv::createObject(progId);
    print(QStringLiteral("started"), server.get(QStringLiteral("Caption")).toString());
    print(QStringLiteral("active"), kv::getActiveObject(progId).get(QStringLiteral("Caption")).toString());
    server.call(QStringLiteral("Quit"));
    return 0;
}

// The published object of serve mode: the sample plus a way to end the process.
class ServedSample : public SampleServer
{
    Q_OBJECT

public:
    using SampleServer::SampleServer;

    Q_INVOKABLE KV_AUTOMATION void Quit() { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};

int runServe(const QString &progId, bool automation)
{
    ServedSample sample;
    sample.Caption(automation ? QStringLiteral("gestartet mit /Automation") : QStringLiteral("ohne /Automation"));
    kv::DBusServer server;
    QString error;
    if (!server.publish(progId, &sample, &error)) {
        std::cerr << error.toStdString() << std::endl;
        return 2;
    }
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 64;
    try {
        if (args.at(1) == QLatin1String("client"))
            return runClient(args.at(2));
        if (args.at(1) == QLatin1String("activate"))
            return runActivate(args.at(2));
        if (args.at(1) == QLatin1String("wait") && args.size() > 3) {
            print(QStringLiteral("wait"), kv::getActiveObject(args.at(2)).call(QStringLiteral("Wait"), {args.at(3)}).toString());
            return 0;
        }
        if (args.at(1) == QLatin1String("serve"))
            return runServe(args.at(2), args.contains(QStringLiteral("/Automation")));
    } catch (const kv::Error &error) {
        std::cerr << error.toString().toStdString() << std::endl;
        return 3;
    }
    return 64;
}

#include "automation_peer.moc"
