#pragma once

#include "gui/commandmenu.h"
#include "gui/windowclasses.h"

#include "platform/automation/dispatcher.h"

#include <QStringList>

namespace frametest {

// Whether the window that owns a menu answers a command symbol: a menu command
// of its own (as the menu dispatch finds it) or a window class of that name.
inline bool hasTarget(const QObject *owner, const QString &symbol)
{
    return kv::Dispatcher::hasCommand(owner, symbol) || frame::WindowClasses::instance().contains(symbol);
}

// The command symbols of a menu's items, in menu order, that the window which
// owns the menu does not answer: no menu command of its own (as the menu
// dispatch finds it) and no window class of that name.
inline QStringList commandsWithoutTarget(const QObject *owner, const frame::CommandMenu &menu)
{
    QStringList missing;
    for (const frame::MenuEntry &entry : menu.definition().entries) {
        const QString symbol = QString::fromLatin1(entry.symbol);
        if (entry.kind != frame::MenuEntry::Kind::Item)
            continue;
        if (!hasTarget(owner, symbol))
            missing.append(symbol);
    }
    return missing;
}

} // namespace frametest
