/*
 * Turns a record's block name into a drawing preview: showBlock trims the name, refuses anything
 * but a bare name, locates the drawing through FINDSUPPORTFILE and passes the file to show, which
 * feeds the site's thumbnail control. mUnreadable holds the one file the control failed on, so
 * show skips that file until a different file or a clear comes through.
 */
#include "catalogue/pages/drawingpreview.h"

#include "catalogue/pages/findsupportfile.h"

#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "platform/error/error.h"
#include "platform/text/controlchars.h"
#include "platform/winpath/winpath.h"
#include "xbase/fieldvalue.h"

#include <algorithm>

namespace catalogue {

bool isBareBlockName(QStringView name)
{
    // Any "..", even inside a name such as "A..B", is refused along with the separators.
    if (name.contains(u'\\') || name.contains(u'/') || name.contains(u':') || name.contains(u".."))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return kv::isControl(c); });
}

DrawingPreview::DrawingPreview(cadcontrols::ControlSite *site, bool createControl)
    : mSite(site)
{
    // Without the control there is no preview; nothing to tell the user.
    if (createControl)
        mSite->CreateControl(cadcontrols::kThumbnailProgId);
}

cadcontrols::DwgThumbnailWidget *DrawingPreview::thumbnail() const
{
    return mSite->control<cadcontrols::DwgThumbnailWidget>();
}

bool DrawingPreview::showBlock(const QStringList &supportPath, const QString &name)
{
    const QString block = xbase::withoutTrailingBlanks(name);
    if (!isBareBlockName(block)) {
        clear();
        return false;
    }
    // Example: "TREE  " trims to "TREE"; found in "C:\S", the file is "C:\S\TREE.DWG".
    const QString drawing = block + QStringLiteral(".DWG");
    // No folder holds it: the root of the current drive is looked at.
    const QString file = FINDSUPPORTFILE(supportPath, drawing, QStringLiteral("DWG")) + u'\\' + drawing;
    if (!winpath::Environment::instance().isFile(file)) {
        clear();
        return false;
    }
    show(file);
    return true;
}

void DrawingPreview::clear()
{
    show({});
}

void DrawingPreview::show(const QString &file)
{
    cadcontrols::DwgThumbnailWidget *control = thumbnail();
    // An empty file bypasses the unreadable check, so a clear always resets mUnreadable.
    if (!control || (!file.isEmpty() && file == mUnreadable))
        return;
    mUnreadable.clear();
    try {
        control->DwgFileName(file);
    } catch (const kv::Error &) {
        // The application's error handler has told the user.
        mUnreadable = file;
        // Emptying the control leaves the preview blank after the failure.
        control->DwgFileName(QString());
    }
}

} // namespace catalogue
