#pragma once

#include "lockcommands.h"

#include "xbase/table.h"

#include <QProcess>
#include <QString>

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
    bool started = false;

private:
    QProcess mProcess;
};

} // namespace xbasetest
