#include "gui/accelerator.h"

#include "gui/commandmenu.h"

#include <QShortcut>
#include <QWidget>

namespace frame {

Accelerator::Accelerator(const CommandMenu &menu)
{
    for (const MenuEntry &entry : menu.definition().entries) {
        if (entry.kind == MenuEntry::Kind::Item && entry.hasKey())
            mEntries.append({entry.key, entry.id});
    }
}

Accelerator::~Accelerator()
{
    detach();
}

void Accelerator::attach(QWidget *window, CommandMenu *menu)
{
    detach();
    if (!window || !menu)
        return;
    const QPointer<CommandMenu> target(menu);
    for (const Entry &entry : std::as_const(mEntries)) {
        auto *shortcut = new QShortcut(QKeySequence(entry.key), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [target, id = entry.id] {
            if (target)
                target->chooseIfEnabled(id);
        });
        mShortcuts.append(shortcut);
    }
}

void Accelerator::detach()
{
    for (const QPointer<QShortcut> &shortcut : std::as_const(mShortcuts))
        delete shortcut.data();
    mShortcuts.clear();
}

} // namespace frame
