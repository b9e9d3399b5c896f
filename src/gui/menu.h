#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The label record of a menu item: the command symbol by which it is dispatched
// and found, the caption shown, and the text the status bar shows for it.
struct HyperLabel
{
    QString NameSym;
    QString Caption;
    QString Description;

    friend bool operator==(const HyperLabel &, const HyperLabel &) = default;
};

// One registered item of a menu: its number and its label record.
struct MenuItemLabel
{
    int id = 0;
    HyperLabel label;

    friend bool operator==(const MenuItemLabel &, const MenuItemLabel &) = default;
};

// A menu's list of registered items, as the maker's window library keeps it:
// items and popups are registered under their numbers with a label record, and
// Items() gives them in the order of registration.
class Menu : public QObject
{
    Q_OBJECT

public:
    explicit Menu(QObject *parent = nullptr);

    // Registers an item (or a popup) under its number; a second registration of
    // a number adds another pair, as the list keeps every registration.
    void RegisterItem(int id, const HyperLabel &label);

    // The registered pairs {item number, label} in the order of registration.
    const QList<MenuItemLabel> &Items() const { return mItems; }

private:
    QList<MenuItemLabel> mItems;
};
