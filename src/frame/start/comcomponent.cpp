#include "frame/start/comcomponent.h"

#include "frame/start/errorlog.h"

#include "gui/debug.h"

#include "platform/automation/dbusserver.h"
#include "platform/automation/progidregistry.h"
#include "platform/automation/sessionbus.h"
#include "platform/text/lettercase.h"

COMComponent::COMComponent(const QStringList &arguments, QObject *parent)
    : QObject(parent)
{
    for (const QString &argument : arguments) {
        const QString word = kv::upper(argument.trimmed());
        if (word == u"/AUTOMATION" || word == u"-AUTOMATION" || word == u"/EMBEDDING" || word == u"-EMBEDDING")
            mInteractive = false;
    }
}

COMComponent::~COMComponent()
{
    ShutDown();
}

void COMComponent::AddCOMObjectDef(const COMObjectDef &definition)
{
    mDefinitions.append(definition);
}

void COMComponent::StartUp(bool serveOtherProcesses, bool singleUse)
{
    if (mStarted)
        return;
    if (singleUse)
        qCDebug(kv::lcKv) << "automation server: one process per client is not offered; every client shares this one";
    kv::ProgIdRegistry &classes = kv::ProgIdRegistry::instance();
    for (const COMObjectDef &definition : std::as_const(mDefinitions))
        classes.registerClass(definition.classId.toString(QUuid::WithBraces), definition.progIds, definition.create);
    mStarted = true;

    if (!serveOtherProcesses || !mBusAllowed)
        return;
    if (!kv::hasSessionBus()) {
        runWithoutBus(QStringLiteral("Es gibt keinen D-Bus-Sitzungsbus."));
        return;
    }
    mBus = std::make_unique<kv::DBusServer>();
    for (const COMObjectDef &definition : std::as_const(mDefinitions)) {
        QObject *object = definition.create ? definition.create() : nullptr;
        for (const QString &progId : definition.progIds) {
            QString error = QStringLiteral("Die Klasse %1 liefert kein Objekt.").arg(definition.classSymbol);
            if (!object || !mBus->publish(progId, object, &error)) {
                // Half a server would split the clients between two programs.
                runWithoutBus(error);
                return;
            }
            mPublished.append(progId);
        }
    }
}

void COMComponent::runWithoutBus(const QString &reason)
{
    withdrawFromBus();
    const QString line = QStringLiteral("Automatisierungsserver nicht gestartet: %1 "
                                        "Andere Programme erreichen dieses Programm nicht.")
                             .arg(reason);
    qCDebug(kv::lcKv).noquote() << line;
    frame::writeErrorLog(line);
}

void COMComponent::withdrawFromBus()
{
    if (!mBus)
        return;
    for (const QString &progId : std::as_const(mPublished))
        mBus->withdraw(progId);
    mPublished.clear();
    mBus.reset();
}

void COMComponent::ShutDown()
{
    if (!mStarted)
        return;
    mStarted = false;
    withdrawFromBus();
    kv::ProgIdRegistry &classes = kv::ProgIdRegistry::instance();
    for (const COMObjectDef &definition : std::as_const(mDefinitions))
        classes.unregisterClass(definition.classId.toString(QUuid::WithBraces));
}
