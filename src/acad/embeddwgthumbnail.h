#pragma once

class QWidget;

namespace cadcontrols {
class ControlSite;
}

namespace acad {

// How the drawing-thumbnail control came into its site.
struct ThumbnailEmbedding
{
    bool firstAttempt = false; // created at once
    bool lastAttempt = false;  // there in the end, after the registration attempt if one was needed
};

// Creates the drawing-thumbnail control in a site. When that fails, the control
// file in the work folder is checked (CHKACTIVEXCONTROL, which warns when it is
// missing) and the creation is tried once more; when that fails too, the
// warning "DWG-Voransicht - Systemfehler" is shown, owned by owner.
ThumbnailEmbedding embedDwgThumbnail(cadcontrols::ControlSite &site, QWidget *owner);

} // namespace acad
