#pragma once

#include "gui/mydialogwindow.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace media {
class ClipPlayer;
class ClipSite;
} // namespace media

// The form of the about page: 392 by 181 dialog units, a modeless popup with
// the clip and its credit line on the left, the version and the maker's lines
// on the right, and OK.
class WDTAINFO_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // Builds the controls at their dialog-unit places.
    explicit WDTAINFO_FRM(QWidget *owner = nullptr);

    // The player in the clip's place; null while there is none.
    media::ClipPlayer *OCXFILM() const;

    // Puts a player into the clip's place.
    void OCXFILM(std::unique_ptr<media::ClipPlayer> player);

    // The OK button's command.
    virtual void PBOK() = 0;

protected:
    media::ClipSite *mOCXFILM; // 113: the place of the intro clip
    QLabel *mFTVERMERK;        // 114: the clip's credit line
    QGroupBox *mGRB1;          // 108: frames the version lines
    QLabel *mFT_VERSION;       // 102: the program's version
    QLabel *mFTDETAIL;         // 109: the database version and the CAD application's date
    QLabel *mFT_COPYRIGHT;     // 107: the maker's notice
    QGroupBox *mGB_2;          // 101: frames the maker's lines
    QLabel *mTXT9;             // 112: the authors
    QLabel *mFT_1;             // 104: the maker's lines
    QLabel *mFT_2;             // 106
    QLabel *mFT_3;             // 103
    QLabel *mFT_4;             // 105
    QLabel *mFTINTERNET;       // 110: the home page
    QLabel *mFTEMAIL;          // 111: the support mail address
    QPushButton *mPBOK;        // 100: closes the page
};
