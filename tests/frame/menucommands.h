#pragma once

#include "frame/commandmenu.h"
#include "frame/windowclasses.h"

#include "platform/automation/dispatcher.h"

#include <QStringList>

namespace frametest {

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
        if (!kv::Dispatcher::hasCommand(owner, symbol) && !frame::WindowClasses::instance().contains(symbol))
            missing.append(symbol);
    }
    return missing;
}

} // namespace frametest
