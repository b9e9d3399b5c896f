#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// Faults on the writes of a test process or of a worker it starts: every
// write to a regular file passes here before it reaches the system (the
// executable's own pwrite and write stand in front of the C library's), so
// that a test can let the disk run full, let a writer die between two writes,
// cut writes into pieces or make a header write take long. Nothing happens
// until a plan is set.
namespace writefaults {

struct Plan
{
    QByteArray fileSuffix; // only files whose path ends so, compared without case; empty: every regular file
    long failFrom = 0;     // the writes to them from this one on (1-based) fail with ENOSPC ...
    long failCount = 0;    // ... this many of them; then the disk has room again
    long dieAt = 0;        // the process kills itself (SIGKILL) just before this write
    long pieceBytes = 0;   // a write takes at most this many bytes, the writer loops for the rest
    int headerPauseMs = 0; // a write at the start of the file is followed by this pause (a slow disk)
};

// Puts the plan in force in this process and starts counting anew; a
// default Plan switches every fault off.
void setPlan(const Plan &plan);

// The writes to matching files since the plan was set.
long writesSeen();

// The environment that makes a worker take the plan (planFromEnvironment).
QProcessEnvironment environmentWith(const Plan &plan);

// Puts the plan the environment names in force (workers call it first).
void planFromEnvironment();

// Holds a plan for a scope of a test.
class Scope
{
public:
    explicit Scope(const Plan &plan) { setPlan(plan); }
    ~Scope() { setPlan({}); }
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

} // namespace writefaults
