#pragma once

#include <QList>
#include <QString>

namespace kv {

// A top-level window of another program, as the desktop lists it.
class TopLevelWindow
{
public:
    virtual ~TopLevelWindow() = default;
    // The title bar text.
    virtual QString caption() const = 0;
    // Shows the window maximised.
    virtual void showMaximized() = 0;
    // Makes it the foreground window.
    virtual void bringToFront() = 0;
};

// The top-level windows of the servers we drive, found by caption the way the
// desktop finds a window by its title (whole title, without regard to case).
// Handles are numbers other than 0; 0 means "no window".
class WindowDirectory
{
public:
    // The directory of the process.
    static WindowDirectory &instance();

    // Lists a window and returns its handle; the caller keeps ownership.
    quintptr add(TopLevelWindow *window);

    // Takes a window off the list.
    void remove(TopLevelWindow *window);

    // The handle of the first window whose caption equals the text; 0 when none.
    quintptr find(const QString &caption) const;

    // Shows the window maximised; false for an unknown handle.
    bool showMaximized(quintptr handle);

    // Brings the window to the front; false for an unknown handle.
    bool bringToFront(quintptr handle);

private:
    struct Entry
    {
        quintptr handle = 0;
        TopLevelWindow *window = nullptr;
    };

    TopLevelWindow *window(quintptr handle) const;

    QList<Entry> mWindows;
    quintptr mNextHandle = 0x10010;
};

} // namespace kv
