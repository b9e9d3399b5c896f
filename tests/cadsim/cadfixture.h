#pragma once

#include "../platform/automation/faultof.h"
#include "cadsim/acadapplication.h"
#include "cadsim/cadsystem.h"
#include "platform/automation/activation.h"
#include "platform/automation/automationerror.h"
#include "platform/automation/automationref.h"
#include "platform/automation/automationvalue.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "tempprefix.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>

#include "qtprinters.h"

// A temporary prefix with its registry store, a fake clock, and an installed CAD
// system of the release the test asks for.
class CadFixture : public ::testing::Test
{
protected:
    CadFixture()
        : registry(prefix.path())
        , clockScope(clock)
    {
    }

    // Creates the system (installed unless told otherwise).
    cadsim::CadSystem &makeSystem(cadsim::Release release = cadsim::Release::R15, bool installed = true)
    {
        system = std::make_unique<cadsim::CadSystem>(registry, release);
        if (installed)
            system->install();
        return *system;
    }

    // The application object as a client holds it after create-object.
    kv::AutomationRef createAcad() { return kv::createObject(QStringLiteral("AutoCAD.Application")); }

    testsupport::TempPrefix prefix;
    kv::Registry registry;
    kv::FakeClock clock;
    kv::ClockScope clockScope;
    std::unique_ptr<cadsim::CadSystem> system;
};
