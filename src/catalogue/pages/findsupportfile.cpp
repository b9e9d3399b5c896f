/*
 * Searches the folders in list order and stops at the first one that holds the file.
 */
#include "catalogue/pages/findsupportfile.h"

#include "settings/normalizedirpath.h"

#include "platform/winpath/winpath.h"

QString FINDSUPPORTFILE(const QStringList &folders, const QString &fileName, const QString &extension)
{
    const QString ending = u'.' + extension;
    // "TREE.DWG" with extension "DWG" stays as it is, while "TREE.dwg" becomes "TREE.dwg.DWG".
    const QString name = fileName.endsWith(ending, Qt::CaseSensitive) ? fileName : fileName + ending;
    const winpath::Environment &environment = winpath::Environment::instance();
    for (const QString &folder : folders) {
        if (environment.isFile(NORMALIZEDIRPATH(folder) + name))
            return folder;
    }
    return {};
}
