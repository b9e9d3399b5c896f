/*
 * Routes a menu command from the window that owns the menu. sendMenuCommand lets a
 * MenuCommandTarget handle the command itself and otherwise falls back to dispatchMenuCommand.
 * That function first tries a dispatcher call on the owner, then creates a registered window class
 * of the command's name. A created window goes to showCreatedWindow, which shows it according to
 * its kind.
 */
#include "gui/menudispatch.h"

#include "gui/childwindowhost.h"
#include "gui/menucommandtarget.h"
#include "gui/windowclasses.h"

#include "gui/debug.h"
#include "gui/mydialogwindow.h"
#include "platform/automation/dispatcher.h"
#include "platform/error/error.h"

#include <QWidget>

namespace frame {

void sendMenuCommand(QObject *owner, const MenuCommandEvent &event)
{
    if (auto *target = dynamic_cast<MenuCommandTarget *>(owner))
        target->MENUCOMMAND(event);
    else
        dispatchMenuCommand(owner, event);
}

bool dispatchMenuCommand(QObject *owner, const MenuCommandEvent &event)
{
    // A null owner or an unnamed command reports false before the dispatcher or the window
    // registry is consulted.
    if (!owner || event.name.isEmpty())
        return false;
    try {
        if (kv::Dispatcher::tryCall(owner, event.name))
            return true;
        auto *ownerWindow = qobject_cast<QWidget *>(owner);
        // An owner that is not a widget gives a null parent here.
        QWidget *window = WindowClasses::instance().create(event.name, ownerWindow);
        if (!window)
            return false;
        showCreatedWindow(owner, window);
        return true;
    } catch (const kv::Error &error) {
        debug(QStringLiteral("Menübefehl %1: %2").arg(event.name, error.toString()));
    } catch (const std::exception &error) {
        debug(QStringLiteral("Menübefehl %1: %2").arg(event.name, QString::fromLocal8Bit(error.what())));
    }
    return false;
}

void showCreatedWindow(QObject *owner, QWidget *window)
{
    if (auto *dialog = qobject_cast<MyDialogWindow *>(window)) {
        dialog->Show();
        return;
    }
    auto *host = dynamic_cast<ChildWindowHost *>(owner);
    // A top-level window is shown on its own, even when the owner hosts child windows.
    if (host && !window->isWindow()) {
        host->addChildWindow(window);
        return;
    }
    window->show();
}

} // namespace frame
