// The line types the pages offer: every line-type file on the CAD system's
// support path that fits its drawing units, read once when the window opens.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/linetypefile.h"

#include "acad/acadgetprop.h"
#include "acad/acadgetvar.h"

#include "gui/mydir.h"
#include "settings/normalizedirpath.h"

#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

namespace {

// The support folders; none when the CAD system cannot say.
QStringList supportFolders()
{
    try {
        return ACADGETPROP(QStringLiteral("SUPPORTPATH")).toString().split(u';', Qt::SkipEmptyParts);
    } catch (const kv::Error &error) {
        qCDebug(catalogue::lcCatalogue).noquote() << "READLINETYPES: no support path:" << error.toString();
        return {};
    }
}

// MEASUREMENT 1 is metric; the FALSE of a CAD system that gave up is not.
bool isMetric()
{
    const QVariant measurement = ACADGETVAR(QStringLiteral("MEASUREMENT"));
    return measurement.typeId() != QMetaType::Bool && measurement.toInt() == 1;
}

// The line-type files of the folders, in folder and listing order.
QStringList lineTypeFiles(const QStringList &folders, bool metric)
{
    QStringList files;
    for (const QString &folder : folders) {
        const QString normalized = NORMALIZEDIRPATH(folder);
        for (const winpath::DirEntry &entry : MyDir(normalized + QStringLiteral("*.LIN"))) {
            if (catalogue::isLineTypeFileForUnits(entry.name, metric))
                files.append(normalized + entry.name);
        }
    }
    return files;
}

} // namespace

void WDTAOBJVERW::READLINETYPES()
{
    const QStringList folders = supportFolders();
    const QStringList files = lineTypeFiles(folders, isMetric());
    QStringList names = LINETYPES();
    names.append(QStringLiteral("continuous"));
    for (const QString &path : files) {
        // Read only: a write-protected installation keeps its line types.
        QString why;
        if (const std::optional<QStringList> read = catalogue::readLineTypeFile(path, &why))
            names.append(*read);
        else
            qCDebug(catalogue::lcCatalogue).noquote() << "READLINETYPES: skipped:" << why;
    }
    LINETYPES(names);
}
