#pragma once

#include "gui/picturestrip.h"

#include <QKeyCombination>

#include <span>

namespace frame {

// One line of a menu's table: a popup, an item, a separator, or the end of the
// popup opened last. One table holds everything a menu is built from: the
// entries in menu order (which is also the order of registration), each item's
// command symbol, caption, status-bar description, accelerator key and
// tool-bar picture. Written as  item(7716, "SYMBOL", "&Caption").describe(...)
struct MenuEntry
{
    enum class Kind { Popup, Item, Separator, End };

    Kind kind = Kind::Item;
    int id = 0;
    const char *symbol = "";      // the command symbol (NameSym)
    const char *caption = "";     // UTF-8; "&" marks the mnemonic, "\t" precedes the key's label
    const char *description = ""; // what the status bar shows while the item is highlighted
    QKeyCombination key{};        // accelerator key; Qt::Key_unknown: none
    int image = 0;                // picture of its tool-bar button in the menu's strip; 0: none
    const char *tip = "";         // tool tip of the button
    bool enabled = true;          // state after construction

    constexpr MenuEntry describe(const char *text) const { MenuEntry e = *this; e.description = text; return e; }
    constexpr MenuEntry accelerator(QKeyCombination combination) const { MenuEntry e = *this; e.key = combination; return e; }
    constexpr MenuEntry button(int picture, const char *toolTip) const { MenuEntry e = *this; e.image = picture; e.tip = toolTip; return e; }
    constexpr MenuEntry disabled() const { MenuEntry e = *this; e.enabled = false; return e; }

    // Whether the entry has an accelerator key.
    constexpr bool hasKey() const { return key.key() != Qt::Key_unknown; }
};

// A popup; the entries up to the matching end() belong to it.
constexpr MenuEntry popup(int id, const char *symbol, const char *caption)
{
    return {MenuEntry::Kind::Popup, id, symbol, caption};
}

// A command item.
constexpr MenuEntry item(int id, const char *symbol, const char *caption)
{
    return {MenuEntry::Kind::Item, id, symbol, caption};
}

constexpr MenuEntry separator()
{
    return {MenuEntry::Kind::Separator};
}

constexpr MenuEntry end()
{
    return {MenuEntry::Kind::End};
}

// What a menu is built from: its table, its tool bar's buttons from left to
// right by item id (0 stands for a separator; none: no tool bar), the strip
// the buttons' pictures are taken from, and the popup to which the window
// library appends the list of open child windows (0: none).
struct MenuDefinition
{
    std::span<const MenuEntry> entries;
    std::span<const int> toolBar = {};
    PictureStrip (*pictures)() = nullptr;
    int windowListPopup = 0;
};

} // namespace frame
