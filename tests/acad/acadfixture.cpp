#include "acadfixture.h"

#include "cadsim/acadapplication.h"
#include "frame/settings/globals.h"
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
