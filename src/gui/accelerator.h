#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>

class QShortcut;
class QWidget;

namespace frame {

class CommandMenu;

// A menu's accelerator table: keys that choose an item of the menu while the
// window it is attached to is active. As on Windows, a key whose item is
// disabled does nothing.
class Accelerator : public QObject
{
    Q_OBJECT

public:
    // One key and the item it chooses.
    struct Entry
    {
        QKeyCombination key;
        int id = 0;

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    // The keys of a menu's table, in table order.
    explicit Accelerator(const CommandMenu &menu);
    ~Accelerator() override;

    // The keys and their items.
    const QList<Entry> &entries() const { return mEntries; }

    // Makes the keys work in a window (and its children) for the menu; a
    // window attached before is detached.
    void attach(QWidget *window, CommandMenu *menu);

    // The keys stop working.
    void detach();

private:
    QList<Entry> mEntries;
    QList<QPointer<QShortcut>> mShortcuts;
};

} // namespace frame
