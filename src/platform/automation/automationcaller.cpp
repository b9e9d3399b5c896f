#include "platform/automation/automationcaller.h"

#include <utility>

namespace kv {

namespace {

// Calls run one at a time on the GUI thread; a call inside another (a box's
// event loop) gets its own scope and gives the outer caller back at its end.
QString &current()
{
    static QString caller;
    return caller;
}

} // namespace

QString automationCaller()
{
    return current();
}

AutomationCallerScope::AutomationCallerScope(const QString &caller)
    : mPrevious(std::exchange(current(), caller))
{
}

AutomationCallerScope::~AutomationCallerScope()
{
    current() = std::move(mPrevious);
}

AutomationCallers &AutomationCallers::instance()
{
    static AutomationCallers callers;
    return callers;
}

} // namespace kv
