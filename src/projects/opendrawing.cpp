/*
 * Helpers around opening drawings: they normalise the drawings folder and new file names and build
 * the CAD caption text. LOADRASTER reads the extras options from the current user's registry and
 * sends a LOADARX call for the chosen raster add-on.
 */
#include "projects/opendrawing.h"

#include "projects/projectstrace.h"

#include "acad/acadcall.h"
#include "acad/commandstrings.h"
#include "gui/registryaccess.h"
#include "options/extrasoptions.h"
#include "platform/winpath/winpath.h"

#include <QRegularExpression>

namespace projects {

QString drawingsFolderOf(const QString &field)
{
    const QString folder = field.trimmed();
    // winpath::withTrailingBackslash supplies the single trailing "\", so "D:" and "D:\" both end
    // up as "D:\".
    return folder.isEmpty() ? folder : winpath::withTrailingBackslash(folder);
}

QString openedDrawingCaption(const QString &path)
{
    // The pattern is not anchored, so a match anywhere in the path is replaced, not only at the
    // extension.
    static const QRegularExpression kOpenedAsDrawing(QStringLiteral("\\.(TCD|DXF)"),
                                                     QRegularExpression::CaseInsensitiveOption);
    QString drawing = path;
    drawing.replace(kOpenedAsDrawing, QStringLiteral(".DWG"));
    return u'[' + drawing + u']';
}

QString newDrawingName(const QString &typed)
{
    const QString name = typed.trimmed();
    // "plan.dwg" stays as it is, while "plan" becomes "plan.DWG".
    return name.endsWith(u".DWG", Qt::CaseInsensitive) ? name : name + QStringLiteral(".DWG");
}

void LOADRASTER()
{
    using namespace options;
    // Any value other than 1 stops here without loading anything.
    if (kv::registryReadInt(kv::RegRoot::CurrentUser, kExtrasKey, kLoadRaster) != 1)
        return;
    const QString program = kv::registryReadString(kv::RegRoot::CurrentUser, kExtrasKey, kRasterProgram);
    QString file;
    // The program name is matched by substring, with Autodesk checked first. A name matching
    // neither leaves the file empty.
    if (program.contains(u"Autodesk"))
        file = kv::registryReadString(kv::RegRoot::CurrentUser, kExtrasKey, kCadOverlayArx);
    else if (program.contains(u"Tessel"))
        file = kv::registryReadString(kv::RegRoot::CurrentUser, kExtrasKey, kCadRasterArx);
    // AX1 builds the command text and may refuse it, as it does for an empty file. A refusal is
    // logged as a warning and nothing is sent.
    const acad::CommandText arx = acad::cmd::AX1(file);
    if (arx.isRefused()) {
        qCWarning(lcProjects).noquote() << "raster add-on not loaded:" << arx.reason();
        return;
    }
    ACADCALL(QStringLiteral("LOADARX"), {arx.text()});
}

} // namespace projects
