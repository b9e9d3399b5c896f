#include "platform/automation/windowdirectory.h"

#include "platform/text/lettercase.h"

namespace kv {

WindowDirectory &WindowDirectory::instance()
{
    static WindowDirectory directory;
    return directory;
}

quintptr WindowDirectory::add(TopLevelWindow *window)
{
    const quintptr handle = mNextHandle;
    mNextHandle += 0x10;
    mWindows.append(Entry{handle, window});
    return handle;
}

void WindowDirectory::remove(TopLevelWindow *window)
{
    mWindows.removeIf([window](const Entry &entry) { return entry.window == window; });
}

quintptr WindowDirectory::find(const QString &caption) const
{
    for (const Entry &entry : mWindows) {
        if (equalsNoCase(entry.window->caption(), caption))
            return entry.handle;
    }
    return 0;
}

bool WindowDirectory::showMaximized(quintptr handle)
{
    TopLevelWindow *target = window(handle);
    if (target)
        target->showMaximized();
    return target;
}

bool WindowDirectory::bringToFront(quintptr handle)
{
    TopLevelWindow *target = window(handle);
    if (target)
        target->bringToFront();
    return target;
}

TopLevelWindow *WindowDirectory::window(quintptr handle) const
{
    for (const Entry &entry : mWindows) {
        if (entry.handle == handle)
            return entry.window;
    }
    return nullptr;
}

} // namespace kv
