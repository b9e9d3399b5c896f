/*
 * Swaps a Windows path's leading part for a chosen base folder, keeping the path from its first
 * folder's closing backslash.
 */
#include "projects/basefolder.h"

namespace projects {

QString rebasedFolder(const QString &value, const QString &base)
{
    const qsizetype split = value.indexOf(u'\\', 4);
    if (split < 0)
        return value;
    const QString folder = base.endsWith(u'\\') ? base.chopped(1) : base;
    return folder + value.mid(split);
}

} // namespace projects
