#include "platform/cadcontrols/hatchpatternfolders.h"

#include "platform/winpath/winpath.h"

namespace cadcontrols {

QList<ListBoxEntry> patternFileEntries(const QStringList &folders)
{
    QList<ListBoxEntry> entries;
    for (const QString &folder : folders) {
        for (const winpath::DirEntry &file : winpath::Environment::instance().list(folder + QStringLiteral("*.PAT")))
            entries.append({file.name, folder});
    }
    return sortedLikeListBox(std::move(entries));
}

} // namespace cadcontrols
