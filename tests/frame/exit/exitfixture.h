#pragma once

#include "cadsim/cadsystem.h"
#include "frame/myshellwindow.h"
#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/ui/scriptedui.h"

#include "tempprefix.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

// Texts in failure messages as texts.
void PrintTo(const QString &text, std::ostream *out);

// Stands in for the application object: notes when the shell asks it to quit.
class OwnerProbe : public QObject
{
    Q_OBJECT

public:
    explicit OwnerProbe(QStringList *events) : mEvents(events) {}

    Q_INVOKABLE void QUIT() { mEvents->append(QStringLiteral("QUIT")); }

private:
    QStringList *mEvents;
};

// A fresh prefix with the work folder current, a fake clock, a scripted UI that
// fails the test on a dialog it did not expect, an error handler that records
// what reaches it, the simulated CAD system installed (not running), the
// program's globals in use (a named global and the work folder) and a shell
// owned by a probe of the application object.
class ExitTest : public ::testing::Test
{
protected:
    ExitTest();
    ~ExitTest() override;

    // Starts the CAD system and attaches the bridge to it.
    void runCadSystem();

    // Writes a number under the options key.
    void setOption(const QString &name, int value) const;

    // The values under "Fenster": X, Y, Breite, Hoehe.
    QList<int> windowValues() const;

    // Whether the globals were released.
    bool globalsReleased() const;

    // What the CAD system saw: calls, writes, window operations, start and end.
    QStringList cadEvents() const;

    // The captions of the message boxes shown.
    QStringList captions() const;

    testsupport::TempPrefix prefix;
    kv::FakeClock clock;
    kv::ClockScope clockScope{clock};
    kv::ScriptedUi ui;
    kv::UiScope uiScope{ui.services()};
    QList<kv::Error> handled;
    kv::ErrorHandlerScope handler{[this](const kv::Error &error) { handled.append(error); }};
    std::unique_ptr<cadsim::CadSystem> system;
    QStringList events;  // in order: QUIT of the owner, closing windows
    OwnerProbe owner{&events};
    std::unique_ptr<MYSHELLWINDOW> shell;
};
