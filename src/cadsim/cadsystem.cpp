/*
 * Simulates the CAD system's lifetime. Installing registers its classes with the ProgID registry,
 * and start or create-object makes an AcadApplication, enters it and its dockable containers in
 * the running object table, lists a main window and, for release 14, opens a DDE server. Every
 * automation call passes through screen and every DDE exchange through the handlers; both refuse
 * while busy or set to fail and otherwise append to the journal. Quitting disconnects clients and
 * revokes the running entries, at once or at a later clock time, and destruction removes whatever
 * is left.
 */
#include "cadsim/cadsystem.h"

#include "cadsim/acadapplication.h"
#include "cadsim/acaddockablecontainers.h"
#include "cadsim/cadobject.h"
#include "platform/automation/automationerror.h"
#include "platform/automation/progidregistry.h"
#include "platform/automation/runningobjecttable.h"
#include "platform/automation/windowdirectory.h"
#include "platform/clock/clock.h"
#include "platform/dde/ddeserver.h"
#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"

namespace cadsim {

namespace {

// ProgIDs under which the instance and its containers appear in the running object table; the
// application one is also the base of the versioned class ProgIDs.
const QString kApplicationProgId = QStringLiteral("AutoCAD.Application");
const QString kContainersProgId = QStringLiteral("AutoCAD.AcadDockableContainers");

} // namespace

// The instance's main window, as the desktop lists it.
class CadSystem::Window : public kv::TopLevelWindow
{
public:
    // Listed in the window directory for as long as the object lives, so resetting mWindow takes
    // the window off the desktop.
    explicit Window(CadSystem *system)
        : mSystem(system)
    {
        kv::WindowDirectory::instance().add(this);
    }

    ~Window() override { kv::WindowDirectory::instance().remove(this); }

    // Read live from the system, so it is empty once no instance runs.
    QString caption() const override { return mSystem->caption(); }

    // As the desktop does it: a window shown maximised is visible.
    void showMaximized() override
    {
        mSystem->record(Journal::Kind::Window, QStringLiteral("maximiert: ") + caption());
        // With no running application, only the journal entry and the signal remain.
        if (AcadApplication *application = mSystem->application())
            application->Visible(true);
        emit mSystem->shownMaximized();
    }

    void bringToFront() override
    {
        mSystem->record(Journal::Kind::Window, QStringLiteral("im Vordergrund: ") + caption());
        emit mSystem->broughtToFront();
    }

private:
    CadSystem *mSystem;
};

CadSystem::CadSystem(kv::Registry &registry, Release release, QObject *parent)
    : QObject(parent)
    , mRelease(release)
    , mInstallation(registry, release)
    , mStartArx{QStringLiteral("acadapp.arx"), QStringLiteral("oleaprot.arx")}
{
    // Seeds the variables known from the start; keys are upper case to match the lookup in
    // variable().
    mVariables.insert(QStringLiteral("ACADVER"), release == Release::R15 ? QStringLiteral("15.0") : QStringLiteral("14.01"));
    mVariables.insert(QStringLiteral("SDI"), 0);
    mVariables.insert(QStringLiteral("USERS1"), QString());
    mVariables.insert(QStringLiteral("MEASUREMENT"), 1);
    // A store that already holds the keys makes the system installed at once, without a call to
    // install().
    if (mInstallation.isPresent())
        registerClasses();
}

CadSystem::~CadSystem()
{
    auto &table = kv::RunningObjectTable::instance();
    // Cookies kept for a lingering instance are still listed, so they are revoked here too before
    // DDE, the window and the classes go.
    for (const int cookie : std::as_const(mRunningCookies))
        table.revoke(cookie);
    mDde.reset();
    mWindow.reset();
    unregisterClasses();
}

void CadSystem::install()
{
    // Keys are written before the classes are registered, so mInstalled turns true only once they
    // exist.
    mInstallation.write();
    registerClasses();
}

void CadSystem::uninstall()
{
    // Any running instance is quit first, so its clients are disconnected before its classes and
    // keys disappear.
    quit();
    unregisterClasses();
    mInstallation.remove();
}

AcadApplication *CadSystem::start()
{
    // mInstalled decides, not the presence of keys; a running instance is returned as it is, even
    // when hidden.
    if (!mInstalled)
        throw kv::automationError(kv::AutomationFault::NotRegistered, QStringLiteral("AutoCAD ist nicht installiert."));
    return mApplication ? mApplication : startInstance(true);
}

QString CadSystem::caption() const
{
    return mApplication ? mApplication->Caption() : QString();
}

bool CadSystem::isBusy() const
{
    // A value of -1 means not busy; busy until 5000 refuses at clock 4999 and accepts at 5000.
    return mBusyUntilMs >= 0 && kv::Clock::instance().nowMs() < mBusyUntilMs;
}

QVariant CadSystem::variable(const QString &name) const
{
    // The name is upper-cased, so "acadver" finds ACADVER; an unknown name gives an invalid
    // QVariant.
    return mVariables.value(kv::upper(name));
}

void CadSystem::setVariable(const QString &name, const QVariant &value)
{
    mVariables.insert(kv::upper(name), value);
}

void CadSystem::setStartArx(const QStringList &names)
{
    mStartArx = names;
    // A running instance gets the new list immediately as well.
    if (mApplication)
        mApplication->setLoadedArx(names);
}

void CadSystem::screen(const CadObject &object, const kv::AutomationCall &call)
{
    // A target such as "AcadDocument.Open" labels both the journal entries and the error messages.
    const QString target = object.className() + u'.' + call.member;
    // Busy is checked before the failing switches, so a busy system reports Busy even when set to
    // fail; a refused call gets only a Refused entry, never a Call or Put entry.
    if (isBusy()) {
        record(Journal::Kind::Refused, target + QStringLiteral(": beschäftigt"));
        throw kv::automationError(kv::AutomationFault::Busy,
                                  QStringLiteral("Der Aufruf wurde vom Aufgerufenen abgelehnt (AutoCAD ist beschäftigt)."));
    }
    // The failing member matches without case, and an empty one matches nothing.
    if (mFailingAll || (!mFailingMember.isEmpty() && kv::equalsNoCase(call.member, mFailingMember))) {
        record(Journal::Kind::Refused, target + QStringLiteral(": Fehler"));
        throw kv::automationError(kv::AutomationFault::Exception, QStringLiteral("AutoCAD: %1 ist fehlgeschlagen.").arg(target));
    }
    Journal::Entry entry;
    // Property puts are journaled as Put, and everything else as Call.
    entry.kind = call.kind == kv::AutomationCall::Put ? Journal::Kind::Put : Journal::Kind::Call;
    entry.object = object.className();
    entry.member = call.member;
    entry.args = call.args;
    mJournal.append(entry);
}

void CadSystem::receiveCommand(Journal::Kind channel, const QString &command, const QByteArray &bytes)
{
    Journal::Entry entry;
    entry.kind = channel;
    entry.text = command;
    entry.bytes = bytes;
    mJournal.append(entry);
    // When the LISP responder derives a USERS1 value from the command, the variable is set so a
    // later read sees it.
    if (const std::optional<QString> users1 = mLisp.users1After(command))
        setVariable(QStringLiteral("USERS1"), *users1);
}

void CadSystem::quit()
{
    // With no instance, quitting records and emits nothing, so a second quit is harmless.
    if (!mApplication)
        return;
    record(Journal::Kind::Process, QStringLiteral("beendet"));
    // Clients are disconnected before the pointer is dropped, so old references raise from now on.
    mApplication->disconnectClients();
    mApplication = nullptr;
    mDde.reset();
    mWindow.reset();
    // With lingering, the entries are only scheduled for revocation, for example 3 s at clock
    // 10000 gives 13000, and their cookies stay listed; otherwise they are revoked at once.
    if (mLingerSeconds > 0)
        endRunningEntries(kv::Clock::instance().nowMs() + qint64(mLingerSeconds) * 1000);
    else
        endRunningEntries(-1);
    emit changed();
}

AcadApplication *CadSystem::startInstance(bool visible)
{
    // Entries still lingering from an earlier quit are revoked first, leaving the new instance as
    // the only running object.
    endRunningEntries(-1);
    mApplication = new AcadApplication(this, visible);
    auto &table = kv::RunningObjectTable::instance();
    mRunningCookies.append(table.registerObject(kApplicationProgId, mApplication));
    mRunningCookies.append(table.registerObject(kContainersProgId, mApplication->dockableContainers()));
    mWindow = std::make_unique<Window>(this);
    // Only release 14 serves DDE.
    if (mRelease == Release::R14)
        serveDde();
    record(Journal::Kind::Process, visible ? QStringLiteral("gestartet") : QStringLiteral("gestartet (Automation, unsichtbar)"));
    emit changed();
    return mApplication;
}

void CadSystem::registerClasses()
{
    // Both releases get the base and ".15" ProgIDs; release 14 also gets ".14".
    QStringList progIds{kApplicationProgId, kApplicationProgId + QStringLiteral(".15")};
    if (mRelease == Release::R14)
        progIds.append(kApplicationProgId + QStringLiteral(".14"));
    auto &registry = kv::ProgIdRegistry::instance();
    // The factory gives the running instance, or starts a hidden one as create-object does.
    registry.registerClass(classId(), progIds, [this]() -> QObject * {
        return mApplication ? mApplication : startInstance(false);
    });
    registry.registerClass(containersClassId(), {kContainersProgId}, [this]() -> QObject * {
        // The containers class cannot start an instance, so it fails while none runs.
        if (!mApplication)
            throw kv::Error(QStringLiteral("AutoCAD"), 1, QStringLiteral("AutoCAD läuft nicht."));
        return mApplication->dockableContainers();
    });
    mInstalled = true;
}

void CadSystem::unregisterClasses()
{
    kv::ProgIdRegistry::instance().unregisterClass(classId());
    kv::ProgIdRegistry::instance().unregisterClass(containersClassId());
    mInstalled = false;
}

void CadSystem::serveDde()
{
    mDde = std::make_unique<kv::DdeServer>(kDdeService);
    mDde->addTopic(kDdeTopic);
    mDde->setExecuteHandler([this](const QString &topic, const QByteArray &bytes) {
        // The bytes are decoded as code page 1252 for the journal text; the raw bytes are kept
        // alongside it.
        const QString command = kv::decode(bytes, kv::CodePage::Cp1252);
        if (isBusy()) {
            record(Journal::Kind::Refused, QStringLiteral("DDE %1: beschäftigt: %2").arg(topic, command));
            throw kv::ddeError(kv::DdeFault::Busy, QStringLiteral("AutoCAD ist beschäftigt."));
        }
        // Unlike screen, a DDE execute honours only mFailingAll; the failing member does not apply
        // here.
        if (mFailingAll) {
            record(Journal::Kind::Refused, QStringLiteral("DDE %1: Fehler: %2").arg(topic, command));
            throw kv::ddeError(kv::DdeFault::NotProcessed, QStringLiteral("AutoCAD hat den Befehl nicht angenommen."));
        }
        receiveCommand(Journal::Kind::DdeExecute, command, bytes);
    });
    mDde->setRequestHandler([this](const QString &topic, const QString &item) {
        if (isBusy()) {
            record(Journal::Kind::Refused, QStringLiteral("DDE %1|%2: beschäftigt").arg(topic, item));
            throw kv::ddeError(kv::DdeFault::Busy, QStringLiteral("AutoCAD ist beschäftigt."));
        }
        // Requests are only recorded and answered with empty data.
        record(Journal::Kind::DdeRequest, QStringLiteral("%1|%2").arg(topic, item));
        return QByteArray();
    });
}

void CadSystem::endRunningEntries(qint64 atMs)
{
    auto &table = kv::RunningObjectTable::instance();
    for (const int cookie : std::as_const(mRunningCookies)) {
        // A negative time revokes at once; otherwise revokeAt schedules the revocation and the
        // cookie list is kept.
        if (atMs < 0)
            table.revoke(cookie);
        else
            table.revokeAt(cookie, atMs);
    }
    if (atMs < 0)
        mRunningCookies.clear();
}

void CadSystem::record(Journal::Kind kind, const QString &text)
{
    Journal::Entry entry;
    entry.kind = kind;
    entry.text = text;
    mJournal.append(entry);
}

QString CadSystem::classId() const
{
    // The class ids differ by release, so each release registers its own classes.
    return mRelease == Release::R15 ? QStringLiteral("{cadsim-application-r15}") : QStringLiteral("{cadsim-application-r14}");
}

QString CadSystem::containersClassId() const
{
    return mRelease == Release::R15 ? QStringLiteral("{cadsim-containers-r15}") : QStringLiteral("{cadsim-containers-r14}");
}

} // namespace cadsim
