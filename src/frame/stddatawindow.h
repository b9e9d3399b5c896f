#pragma once

#include "gui/datawindow.h"

#include <QPointer>

namespace xbase {
class Table;
}

class STANDARDSHELLWINDOW;

// The plain data window over one DBF table, with the menu STANDARDSHELLMENU:
// the shell opens one for each table dropped on it. It is the window library's
// data window, not a MyDataWindow of the system, so the menu's record commands
// find no member here and do nothing; navigation, the views and close work.
class STDDATAWINDOW : public frame::DataWindow
{
    Q_OBJECT

public:
    // The window in a shell (anything but a STANDARDSHELLWINDOW raises a type
    // error) on a table: without a server, a new table handle opened on the
    // file with the default sharing and the read-only flag, which the window
    // owns; with one, that server (a server without a parent goes with the
    // window). A table that cannot be opened raises the table layer's error.
    STDDATAWINDOW(QObject *shell, const QString &fileName, bool readOnly, xbase::Table *server = nullptr);
    ~STDDATAWINDOW() override;

    // The shell that opened the window; null once it is gone.
    STANDARDSHELLWINDOW *shell() const;

    // Tells the shell that the window is gone; called when it closes.
    void DESTROY();

    // Ends the window (ENDWINDOW); no menu item sends it.
    Q_INVOKABLE KV_COMMAND void FILECLOSE();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<STANDARDSHELLWINDOW> mShell;
    bool mDestroyed = false;
};

// The base of the system's own plain table windows (the designation table);
// it adds nothing.
class ZADATAWINDOW : public STDDATAWINDOW
{
    Q_OBJECT

public:
    using STDDATAWINDOW::STDDATAWINDOW;
};
