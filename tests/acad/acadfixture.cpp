#include "acadfixture.h"

#include "cadsim/acadapplication.h"
#include "cadsim/dwgfile.h"
#include "cadsim/journal.h"
#include "settings/globals.h"
#include "platform/registry/registry.h"
#include "qtprinters.h"

AcadTest::AcadTest()
{
    acad::connection() = {};
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    globals().gcSYSPath = QStringLiteral("C:\\ZONARA\\SYS\\");
}

AcadTest::~AcadTest()
{
    acad::connection() = {};
    system.reset();
    globals().gcDBKPath.clear();
    globals().gcSYSPath.clear();
}

cadsim::CadSystem &AcadTest::makeSystem(cadsim::Release release, bool installed)
{
    system.reset();  // one system per release at a time
    system = std::make_unique<cadsim::CadSystem>(kv::Registry::instance(), release);
    if (installed)
        system->install();
    return *system;
}

void AcadTest::attachRunning()
{
    acad::Connection &connection = acad::connection();
    connection.OACAD = kv::AutomationRef(system->start());
    connection.gcAcadVer = system->variable(QStringLiteral("ACADVER")).toString();
    system->journal().clear();
}

void AcadTest::writeIni(const QByteArray &text) const
{
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"), text);
}

void AcadTest::writeDrawing(const QString &windowsPath) const
{
    cadsim::DwgFile drawing;
    drawing.magic = cadsim::DwgFile::kMagic2000;
    prefix.writeFile(windowsPath, drawing.encode());
}

bool AcadTest::fixtureHandlerInForce()
{
    const qsizetype before = handled.size();
    try {
        kv::raise(kv::Error(QStringLiteral("Test"), kv::GenCode::Arg, QStringLiteral("Probe")));
    } catch (const kv::Error &) {
    }
    const bool reached = handled.size() == before + 1;
    handled.resize(before);
    return reached;
}

QStringList AcadTest::calls() const
{
    return system->journal().calls();
}

QStringList AcadTest::messages() const
{
    QStringList texts;
    for (const kv::MessageRequest &message : ui.messages())
        texts.append(message.caption + QStringLiteral(": ") + message.text);
    return texts;
}

QVariant AcadTest::users1() const
{
    return system->variable(QStringLiteral("USERS1"));
}

void AcadTest::failUsers1ReadAfter(const QString &command)
{
    QObject::connect(&system->journal(), &cadsim::Journal::appended, system.get(),
                     [this, command, seen = false, held = QVariant(), done = false](
                         const cadsim::Journal::Entry &entry) mutable {
                         if (entry.text == command)
                             seen = true;
                         if (!seen || done || entry.member != u"GetVariable")
                             return;
                         // The journal hears of a call before it runs: the read sees what is set here.
                         if (!held.isValid()) {
                             held = users1();
                             system->setVariable(QStringLiteral("USERS1"), false);
                         } else {
                             system->setVariable(QStringLiteral("USERS1"), held);
                             done = true;
                         }
                     });
}
