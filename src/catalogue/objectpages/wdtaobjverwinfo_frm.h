#pragma once

#include "catalogue/pages/cataloguepage.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace cadcontrols {
class ControlSite;
}

// The form of the legend and balance page (399 x 173 dialog units, captioned
// "Infofenster"): the two legal bases across the top; below them the three
// weightings at the left, the legend block with its name, "..." and preview
// in the middle, and the statute text at the right. The edits of the legal
// bases, the description, the weightings and the statute text are bound to
// their fields; the block name and the two legend boxes are the page's own
// business. The description with its label, heading and separator is there
// but not shown.
class WDTAOBJVERWINFO_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWINFO_FRM(QWidget *owner, int id = 0);

    // The generated accessors of the form's controls.
    CATALOGUE_PAGE_FIELD(RECHT)
    CATALOGUE_PAGE_FIELD(RECHT2)
    CATALOGUE_PAGE_FIELD(BESCHR)
    CATALOGUE_PAGE_FIELD(CHKDUMMY)
    CATALOGUE_PAGE_FIELD(WERT1)
    CATALOGUE_PAGE_FIELD(WERT2)
    CATALOGUE_PAGE_FIELD(WERT3)
    CATALOGUE_PAGE_FIELD(CHKSATZUNG)
    CATALOGUE_PAGE_FIELD(CHKBLOCK)
    CATALOGUE_PAGE_FIELD(SLEBLOCK)
    CATALOGUE_PAGE_FIELD(LEGSATZUNG)
    CATALOGUE_PAGE_FIELD(OCXPREVIEW)

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    QCheckBox *mCHKDUMMY;                // 100
    QLineEdit *mRECHT;                   // 101, bound to RECHT
    QLabel *mTXTRECHT;                   // 102
    QLabel *mTXTRECHT2;                  // 103
    QLineEdit *mRECHT2;                  // 104, bound to RECHT2
    QLabel *mFTINFO;                     // 105
    QLineEdit *mBESCHR;                  // 106, bound to BESCHR
    QLabel *mTXT5;                       // 107
    QFrame *mTXT6;                       // 108, a sunken line
    QLabel *mFTWERTE;                    // 109
    QLabel *mFTWERT1;                    // 110
    QLabel *mFTWERT2;                    // 111
    QLabel *mFTWERT3;                    // 112
    QLineEdit *mWERT1;                   // 113, bound to WERT1
    QLineEdit *mWERT2;                   // 114, bound to WERT2
    QLineEdit *mWERT3;                   // 115, bound to WERT3
    QCheckBox *mCHKSATZUNG;              // 116, LEGPUTSATZ
    QCheckBox *mCHKBLOCK;                // 117, LEGPUTBLK
    QLineEdit *mSLEBLOCK;                // 118, LEGBLOCK
    QPushButton *mPBBLOCK;               // 119
    QPlainTextEdit *mLEGSATZUNG;         // 120, bound to LEGSATZUNG
    cadcontrols::ControlSite *mOCXPREVIEW; // 121, the drawing thumbnail
};
