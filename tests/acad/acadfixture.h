#pragma once

#include "acad/acadconnection.h"
#include "cadsim/cadsystem.h"
#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/ui/scriptedui.h"

#include "tempprefix.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "qtprinters.h"

// A fresh prefix with the work folder C:\ZONARA\DBK\ and its SYS sibling as the
// program's folders, a fake clock, a scripted UI, an error handler that records
// what reaches it (the bridge must let nothing through), and an empty connection.
class AcadTest : public ::testing::Test
{
protected:
    AcadTest();
    ~AcadTest() override;

    // Creates the simulated CAD system (ending the one before), installed unless told otherwise.
    cadsim::CadSystem &makeSystem(cadsim::Release release = cadsim::Release::R15, bool installed = true);

    // Starts the CAD system as a person would and attaches the connection to it
    // with the release text it reports.
    void attachRunning();

    // Writes the program's INI file in the work folder.
    void writeIni(const QByteArray &text) const;

    // Writes a drawing file of the simulation's format at a Windows-form path.
    void writeDrawing(const QString &windowsPath) const;

    // The calls the CAD system recorded, as "AcadApplication.Quit()".
    QStringList calls() const;

    // Whether an error raised now reaches the fixture's handler: the bridge
    // must leave the handler in force that was before it.
    bool fixtureHandlerInForce();

    // The messages shown, as "caption: text".
    QStringList messages() const;

    // The CAD system's USERS1.
    QVariant users1() const;

    // Once the command has arrived, the next read of USERS1 gives the logical
    // false, as a read that gave up does, while USERS1 keeps its value.
    void failUsers1ReadAfter(const QString &command);

    testsupport::TempPrefix prefix;
    kv::FakeClock clock;
    kv::ClockScope clockScope{clock};
    kv::ScriptedUi ui;
    kv::UiScope uiScope{ui.services()};
    QList<kv::Error> handled;
    kv::ErrorHandlerScope handler{[this](const kv::Error &error) { handled.append(error); }};
    std::unique_ptr<cadsim::CadSystem> system;
};
