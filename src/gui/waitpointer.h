#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace kv {

// The hourglass over the whole program for the lifetime of the object, while a
// window reads its tables or evaluates a large balance; then the pointer
// before. Nested ones stack.
class WaitPointer
{
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;
};

} // namespace kv
