#pragma once

#include "xbase/hostfile.h"

#include <QString>

namespace tables {

// A claim on a table as an exclusive open takes it, without reading the
// table: while the claim lives no handle of this or another process can open
// it, and it is granted only when none has it open. Whoever erases or
// replaces a table's files holds one, so that no workstation goes on writing
// into a file that is gone. Where no table file is, there is nothing to claim.
class TableClaim
{
public:
    // Who keeps the claim from being granted.
    enum class State {
        Granted,       // the claim holds the table
        NoTable,       // no table file is there
        OpenHere,      // a handle of this process has the table open
        OpenElsewhere, // another process has it open (or its file cannot be written)
    };

    // Claims the table at a Windows-form path.
    explicit TableClaim(const QString &tablePath);

    // What the claim came to.
    State state() const { return mState; }

    // No table file is there, or the claim holds it.
    bool isFree() const { return mState == State::Granted || mState == State::NoTable; }

private:
    xbase::HostFile mFile;
    State mState = State::OpenElsewhere;
};

} // namespace tables
