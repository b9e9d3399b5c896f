#pragma once

#include <QString>
#include <QStringList>

namespace cadcontrols {
class ControlSite;
class DwgThumbnailWidget;
} // namespace cadcontrols

namespace catalogue {

// Whether a block name names a drawing file and nothing more: no folder part
// ("\", "/", ":", ".."), no control character. Block names come from the
// record, and records arrive in imported catalogue files: anything else would
// let a preview read a file outside the support folders.
bool isBareBlockName(QStringView name);

// The drawing preview of a page: the CAD system's drawing-thumbnail control,
// embedded into the page's control site by ProgID, showing the drawing of a
// block name as the support-path search finds it. Without the control the
// page works the same and shows no preview.
//
// A drawing the control cannot read is reported by the application's error
// handler and leaves the preview empty; it is read again only after another
// drawing was to be shown, so a page that shows its block twice per record
// change reports it once.
class DrawingPreview
{
public:
    // The preview in a site of the page's form; creates the control in it
    // unless the page embeds it itself (createControl false).
    explicit DrawingPreview(cadcontrols::ControlSite *site, bool createControl = true);

    // Shows the block's drawing: the first folder of the support path holding
    // name (without trailing blanks) + ".DWG", else the current drive's root.
    // True when that file exists and went to the control; otherwise the
    // preview is cleared. A name that is no bare block name is looked up
    // nowhere.
    bool showBlock(const QStringList &supportPath, const QString &name);

    // Clears the picture.
    void clear();

    // The control in the site; null when it could not be made.
    cadcontrols::DwgThumbnailWidget *thumbnail() const;

private:
    void show(const QString &file);

    cadcontrols::ControlSite *mSite;
    QString mUnreadable; // the drawing the control could not read, until another is to be shown
};

} // namespace catalogue
