#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace balances {

// The wait pointer over the whole program for the lifetime of the object (an
// evaluation of a large balance table takes seconds); then the pointer before.
class WaitPointer
{
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;
};

} // namespace balances
