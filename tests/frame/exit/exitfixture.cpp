#include "exitfixture.h"

#include "acad/acadconnection.h"
#include "cadsim/acadapplication.h"
#include "cadsim/journal.h"
#include "gui/namedglobals.h"
#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "settings/registrykeys.h"
#include "options/extrasoptions.h"
#include "platform/registry/registry.h"

ExitTest::ExitTest()
{
    acad::connection() = {};
    system = std::make_unique<cadsim::CadSystem>(kv::Registry::instance());
    system->install();
    system->setStartArx({QStringLiteral("autoterr.arx"), QStringLiteral("acadapp.arx")});
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    SetGlobal(QStringLiteral("PROBE"), 1);
    shell = std::make_unique<MYSHELLWINDOW>(&owner);
}

ExitTest::~ExitTest()
{
    shell.reset();
    acad::connection() = {};
    system.reset();
    kv::NamedGlobals::instance().releaseAll();
    globals().gcDBKPath.clear();
}

void ExitTest::runCadSystem()
{
    acad::Connection &connection = acad::connection();
    connection.OACAD = kv::AutomationRef(system->start());
    connection.gcAcadVer = QStringLiteral("15.0");
    system->journal().clear();
}

void ExitTest::setOption(const QString &name, int value) const
{
    RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, name, value);
}

QList<int> ExitTest::windowValues() const
{
    QList<int> values;
    for (const char *name : {"X", "Y", "Breite", "Hoehe"})
        values.append(RegistryReadInt(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Fenster"),
                                      QString::fromLatin1(name)));
    return values;
}

bool ExitTest::globalsReleased() const
{
    return !GetGlobal(QStringLiteral("PROBE")).isValid() && globals().gcDBKPath.isEmpty();
}

QStringList ExitTest::cadEvents() const
{
    using Kind = cadsim::Journal::Kind;
    QStringList texts;
    for (const cadsim::Journal::Entry &entry :
         system->journal().entries({Kind::Call, Kind::Put, Kind::Window, Kind::Process}))
        texts.append(entry.text);
    return texts;
}

QStringList ExitTest::captions() const
{
    QStringList texts;
    for (const kv::MessageRequest &request : ui.messages())
        texts.append(request.caption);
    return texts;
}
