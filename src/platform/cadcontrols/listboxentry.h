#pragma once

#include <QList>
#include <QString>

namespace cadcontrols {

// One entry of a list box: the text it shows and the value it keeps.
struct ListBoxEntry
{
    QString text;
    QString value;

    bool operator==(const ListBoxEntry &) const = default;
};

// The entries in the order a sorted list box of the platform shows them: by
// text without regard to case, entries of equal text in the order given.
QList<ListBoxEntry> sortedLikeListBox(QList<ListBoxEntry> entries);

} // namespace cadcontrols
