#pragma once

#include "lockcommands.h"

#include "xbase/table.h"

#include <QProcess>
#include <QString>

#include <memory>
#include <span>

namespace xbasetest {

// One side of a scenario: answers a command line.
class Side
{
public:
    virtual ~Side() = default;
    virtual QString run(const QString &line) = 0;
};

// A handle in this process.
class HandleHere : public Side
{
public:
    QString run(const QString &line) override { return runLockCommand(mTable, line); }

private:
    xbase::Table mTable;
};

// A handle in a second process (lockprobe); each answer is awaited with a
// generous bound so that a hung probe fails the test instead of blocking it.
class HandleInProbe : public Side
{
public:
    HandleInProbe();
    ~HandleInProbe() override;
    QString run(const QString &line) override;
    // Sends a command and leaves its answers for answer().
    void send(const QString &line);
    // The next line the probe answered.
    QString answer();
    bool started = false;

private:
    QProcess mProcess;
};

// One step of a scenario: side 'A' (a handle here) or 'B' (the other handle),
// the command and the answer expected.
struct Step
{
    char side;
    const char *command;
    const char *answer;
};

// Runs the steps with A here and B here too or in the probe process; each
// answer is checked. False when the probe did not start.
bool runScenario(std::span<const Step> steps, bool otherProcess);

} // namespace xbasetest
