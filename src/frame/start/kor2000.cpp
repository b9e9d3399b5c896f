#include "frame/start/kor2000.h"

#include "frame/start/clsid_kor2000.h"
#include "frame/start/comcomponent.h"
#include "frame/start/kor2000comobject.h"
#include "frame/start/registrationswitches.h"
#include "frame/start/serveridentity.h"
#include "frame/start/serverregistration.h"
#include "frame/start/startsequence.h"

#include "frame/myshellwindow.h"
#include "gui/debug.h"
#include "gui/registryaccess.h"
#include "tables/keycodetable.h"

#include "platform/automation/activation.h"
#include "platform/automation/automationref.h"
#include "platform/automation/dbusnames.h"
#include "platform/error/error.h"
#include "platform/ui/uiservices.h"

#include <QEventLoop>

namespace {

QPointer<KOR2000> &runningApplication()
{
    static QPointer<KOR2000> application;
    return application;
}

const QStringList kProgIds{frame::kServerProgId, frame::kServerVersionedProgId};

QString activationFolderOf(const frame::StartEnvironment &environment)
{
    return environment.activationFolder.isEmpty() ? kv::dbusActivationFolder() : environment.activationFolder;
}

} // namespace

KOR2000::KOR2000(const frame::StartEnvironment &environment)
    : mEnvironment(environment)
{
    runningApplication() = this;

    REGISTERCOMPONENT();
    PROCESSCOMMANDLINE();

    mComponent = std::make_unique<COMComponent>(mEnvironment.arguments);
    mComponent->setBusAllowed(mEnvironment.serveOnBus);
    mComponent->AddCOMObjectDef({QStringLiteral("KOR2000COMOBJECT"), CLSID_KOR2000().uuid(), kProgIds,
                                 [] { return KOR2000COMOBJECT::INIT(); }, 1});
    mComponent->StartUp(true, false);
    if (mComponent->Interactive())
        mComponent->LockComponent();

    mFlBilOpen = false;
}

KOR2000::~KOR2000()
{
    mSequence.reset();
    mComponent.reset();
}

KOR2000 *KOR2000::running()
{
    return runningApplication().data();
}

MYSHELLWINDOW *KOR2000::APPLICATIONWINDOW() const
{
    return mSequence ? mSequence->shell() : nullptr;
}

void KOR2000::START()
{
    mSequence = std::make_unique<frame::StartSequence>(*this);
    mSequence->run();
}

void KOR2000::QUIT()
{
    RegistryWrite(QStringLiteral("CU"), QStringLiteral("\\Control Panel\\Desktop"),
                  QStringLiteral("ForegroundLockTimeout"), mSavedForegroundLockTimeout);
    try {
        kv::getActiveObject(QStringLiteral("ZAFSServ.Application")).call(QStringLiteral("Quit"));
    } catch (const kv::Error &error) {
        // Mostly: it does not run. The error handler in force has seen it.
        qCDebug(kv::lcKv).noquote() << "ZAFSServ.Application not ended:" << error.toString();
    }
    mComponent->ShutDown();
    Quit();
}

void KOR2000::Exec()
{
    if (mQuitting)
        return;
    QEventLoop loop;
    mLoop = &loop;
    loop.exec();
}

void KOR2000::Quit()
{
    mQuitting = true;
    if (mLoop)
        mLoop->quit();
}

void KOR2000::PROCESSCOMMANDLINE()
{
    const frame::RegistrationSwitches switches = frame::RegistrationSwitches::fromArguments(mEnvironment.arguments);
    if (switches.registerWithMessage)
        REGISTERCOMPONENT();
    if (switches.unregisterWithMessage)
        UNREGISTERCOMPONENT();
    if (switches.registerSilently)
        REGISTERCOMPONENT();
    if (switches.unregisterSilently)
        UNREGISTERCOMPONENT();
    if (!switches.any())
        return;
    const QString text = switches.messageText();
    if (!text.isEmpty()) {
        kv::ui().messages->show({.text = QStringLiteral("Server successfully ") + text,
                                 .caption = QStringLiteral("Command Line Switch Processing")});
    }
    mRegistrationExit = true;
    Quit();
}

void KOR2000::REGISTERCOMPONENT()
{
    // The keys, then the activation file through which the session bus starts
    // the program for a client, with the switch the keys name.
    bool registered = frame::writeServerRegistration(mEnvironment.programPath);
    const QStringList command =
        QStringList{mEnvironment.programPath} + mEnvironment.serverOptions + QStringList{frame::kAutomationSwitch};
    const QString folder = activationFolderOf(mEnvironment);
    for (const QString &progId : kProgIds) {
        QString error;
        if (!registered)
            break;
        registered = kv::writeActivationFile(progId, command, &error, folder);
        if (!registered)
            qCDebug(kv::lcKv).noquote() << "activation file of" << progId << "not written:" << error;
    }
    if (!registered)
        kv::ui().messages->show({.text = QStringLiteral("ActiveX Server Registration Error Encountered")});
}

void KOR2000::UNREGISTERCOMPONENT()
{
    frame::removeServerRegistration(mEnvironment.programPath);
    for (const QString &progId : kProgIds)
        kv::removeActivationFile(progId, activationFolderOf(mEnvironment));
}
