/*
 * Writes the current designation record to disk, as a bare .DBF/.FPT pair or zipped into an
 * exchange file. Both forms rely on tables::writeTableCopy, and the pair's names come from the
 * export file's name.
 */
#include "catalogue/window/designationexport.h"

#include "tables/writetablecopy.h"

#include "platform/winpath/winpath.h"
#include "platform/zip/zipfolder.h"
#include "platform/zip/zipwriter.h"

namespace catalogue {

QString exportTableOf(const QString &file)
{
    // Only the extension changes: "C:/x/Abc.fed" gives "C:/x/Abc.DBF", and exportMemoOf gives
    // "C:/x/Abc.FPT".
    return winpath::withoutExtension(file) + QStringLiteral(".DBF");
}

QString exportMemoOf(const QString &file)
{
    return winpath::withoutExtension(file) + QStringLiteral(".FPT");
}

bool writeDesignationArchive(xbase::Table &source, const QString &file, QString *why)
{
    // The path is made absolute first, so that a relative file name still puts the work folder
    // beside the export file.
    const kv::ZipFolder folder(winpath::folderOf(winpath::Environment::instance().absolute(file)));
    if (!folder.isValid()) {
        if (why)
            *why = QStringLiteral("Im Ordner von %1 lässt sich kein Arbeitsordner anlegen.").arg(file);
        return false;
    }
    const QString table = folder.filePath(winpath::fileName(exportTableOf(file)));
    // The copy holds one record. Its memo name is derived from the copy inside the work folder, so
    // both zip entries carry the base name of file. A failed copy returns before anything is
    // zipped.
    return tables::writeTableCopy(source, table, 1, why) && kv::writeZip(file, {table, exportMemoOf(table)}, why);
}

bool writeDesignationPair(xbase::Table &source, const QString &file, QString *why)
{
    return tables::writeTableCopy(source, exportTableOf(file), 1, why);
}

} // namespace catalogue
