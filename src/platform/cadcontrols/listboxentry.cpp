#include "platform/cadcontrols/listboxentry.h"

#include "platform/text/lettercase.h"

#include <algorithm>

namespace cadcontrols {

QList<ListBoxEntry> sortedLikeListBox(QList<ListBoxEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const ListBoxEntry &a, const ListBoxEntry &b) {
        return kv::upper(a.text) < kv::upper(b.text);
    });
    return entries;
}

} // namespace cadcontrols
