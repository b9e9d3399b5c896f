/*
 * Derives sibling folders of the work folder by swapping one path component.
 */
#include "settings/folders.h"

#include "platform/text/lettercase.h"

#include <QStringList>

namespace frame {

QString siblingFolder(const QString &workFolder, const QString &name)
{
    QStringList parts = workFolder.split(u'\\');
    // Splitting "C:\ZONARA\DBK\" gives C:, ZONARA, DBK and an empty part, so the join keeps the
    // trailing backslash.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        if (kv::equalsNoCase(parts[i], u"DBK")) {
            parts[i] = name;
            return parts.join(u'\\');
        }
    }
    return workFolder;
}

} // namespace frame
