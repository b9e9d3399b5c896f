#pragma once

#include "frame/kv/dialogunits.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The base of the data windows: a form in the dialog font, placed in dialog
// units, bound to one table server. The shell shows it as an MDI child or a page.
// The server tells its windows of record moves and changes through its own
// signal; the window only holds it (guarded: a server deleted elsewhere reads as
// none).
class MyDataWindow : public QWidget
{
    Q_OBJECT

public:
    // The window with its owner and the name of its form resource.
    explicit MyDataWindow(QWidget *owner = nullptr, const QString &resourceId = {});

    // The conversion of the form's dialog units to pixels.
    const kv::DialogUnits &units() const { return mUnits; }

    // Binds the window to a table server (none: unbound); the caller keeps it.
    virtual void Use(QObject *server);

    // The table server the window is bound to; null when none.
    QObject *SERVER() const { return mServer.data(); }

signals:
    // The window was bound to another server (or to none).
    void serverChanged(QObject *server);

private:
    kv::DialogUnits mUnits;
    QPointer<QObject> mServer;
};
