/*
 * Collects file masks from the registry's class keys. When those yield none, it falls back to the
 * suffixes in Qt's MIME database.
 */
#include "settings/getfiletypes.h"

#include "gui/class_registry.h"

#include <QMimeDatabase>

namespace {

QStringList desktopFileTypes()
{
    QStringList masks;
    for (const QMimeType &type : QMimeDatabase().allMimeTypes()) {
        for (const QString &suffix : type.suffixes())
            masks.append(QStringLiteral("*.") + suffix);
    }
    masks.sort(Qt::CaseInsensitive);
    // A suffix shared by several MIME types is appended once per type; this keeps its first copy.
    // The comparison is case-sensitive, so "*.JPG" and "*.jpg" both stay.
    masks.removeDuplicates();
    return masks;
}

} // namespace

QStringList GETFILETYPES()
{
    _Class_Registry registry;
    registry.SetRoot(QStringLiteral("HKEY_LOCAL_MACHINE"));
    QStringList masks;
    for (const QString &name : registry.GetSubKeys(QStringLiteral("\\Software\\Classes"))) {
        // Only subkeys beginning with "." become masks: ".dwg" gives "*.dwg", and all other class
        // names are skipped.
        if (name.startsWith(u'.'))
            masks.append(u'*' + name);
    }
    // An empty registry result counts as "none listed", whatever the reason.
    return masks.isEmpty() ? desktopFileTypes() : masks;
}
