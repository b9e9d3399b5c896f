/*
 * Appends each registration to a list; nothing is replaced or removed.
 */
#include "gui/menu.h"

Menu::Menu(QObject *parent)
    : QObject(parent)
{
}

void Menu::RegisterItem(int id, const HyperLabel &label)
{
    mItems.append({id, label});
}
