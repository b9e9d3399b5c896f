#pragma once

#include "representation/subpage.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cadcontrols {
class ControlSite;
}

// The form of the parking-space sub-page (186 x 162 dialog units): the bay
// block with its "..." button, the three bay widths beside the block's
// preview, the size variant and the tree-grating block. The edits and the
// variant group are bound to the fields of their names.
class WDTASUBSTELLPLATZ_FRM : public representation::SubPage
{
    Q_OBJECT

public:
    // The form inside a page, on the page's server.
    WDTASUBSTELLPLATZ_FRM(catalogue::CataloguePage *page, int id);

    // The generated accessors of the fields and of the preview.
    SUBPAGE_FIELD(ST_BLK)
    SUBPAGE_FIELD(ST_MINBR)
    SUBPAGE_FIELD(ST_MAXBR)
    SUBPAGE_FIELD(ST_IDLBR)
    SUBPAGE_FIELD(ST_BAUMBLK)
    SUBPAGE_FIELD(ST_ANPASS)
    cadcontrols::ControlSite *OCXPREVIEW() const { return mOCXPREVIEW; }

protected:
    QGroupBox *mGBBLOCK;              // 100
    QLabel *mFTBLOCKNAME;             // 101
    QLineEdit *mST_BLK;               // 102
    QPushButton *mPBSUCHEDWG;         // 103
    QLabel *mFTMINDESTBREITE;         // 104
    QLineEdit *mST_MINBR;             // 105
    QLabel *mFTHOECHSTBREITE;         // 106
    QLineEdit *mST_MAXBR;             // 107
    QLabel *mFTIDEALBREITE;           // 108
    QLineEdit *mST_IDLBR;             // 109
    QGroupBox *mVARIANTEN;            // 110, the frame of the variant group
    QButtonGroup *mST_ANPASS;         // 110: RDBOPTIMAL "1", RDBIDEAL "0"
    QRadioButton *mRDBOPTIMAL;        // 111
    QRadioButton *mRDBIDEAL;          // 112
    cadcontrols::ControlSite *mOCXPREVIEW; // 113, the drawing thumbnail
    QGroupBox *mGBBLOCKBAUM;          // 114
    QPushButton *mPBSUCHEDWGBAUM;     // 115
    QLineEdit *mST_BAUMBLK;           // 116
};
