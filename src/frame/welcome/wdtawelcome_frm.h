#pragma once

#include "gui/mydatawindow.h"

#include <memory>

class QLabel;
class WSDTALOGO;

namespace media {
class ClipPlayer;
class ClipSite;
} // namespace media

// The form of the welcome page: 452 by 230 dialog units, white, without
// caption, border or system menu.
class WDTAWELCOME_FRM : public MyDataWindow
{
    Q_OBJECT

public:
    // Builds the controls at their dialog-unit places.
    explicit WDTAWELCOME_FRM(QWidget *owner = nullptr);

    // The player in the clip's place; null while there is none.
    media::ClipPlayer *OCXFILM() const;

    // Puts a player into the clip's place.
    void OCXFILM(std::unique_ptr<media::ClipPlayer> player);

protected:
    QLabel *mTXT_ACTION;          // 106: the progress text
    QLabel *mFT_COPYRIGHT;        // 107: the maker's notice
    WSDTALOGO *mWSDTALOGO;        // 108: the logo
    QLabel *mFTVERSION;           // 109: the version text
    media::ClipSite *mOCXFILM;    // 110: the place of the intro clip
    MyDataWindow *mWSDTAWELCOMEBITMAP; // 111: the bordered place of the animation
};
