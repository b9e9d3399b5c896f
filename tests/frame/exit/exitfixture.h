#pragma once

#include "cadsim/cadsystem.h"
#include "frame/myshellwindow.h"

#include "../framefixture.h"

#include <QObject>
#include <QStringList>

#include <memory>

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

// The frame's test environment with the simulated CAD system installed (not
// running), the program's globals in use (a named global and the work folder)
// and a shell owned by a probe of the application object.
class ExitTest : public FrameTest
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

    std::unique_ptr<cadsim::CadSystem> system;
    QStringList events;  // in order: QUIT of the owner, closing windows
    OwnerProbe owner{&events};
    std::unique_ptr<MYSHELLWINDOW> shell;
};
