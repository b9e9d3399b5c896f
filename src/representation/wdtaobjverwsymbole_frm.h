#pragma once

#include "catalogue/pages/cataloguepage.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WINKELCOMBO;

namespace cadcontrols {
class ControlSite;
}

// The form of the symbol page "Symbol" (399 x 173 dialog units): on the left
// the block's name with "...", the frame "Skalierung" with its three buttons
// and the x and y factors between the first and the others, and the frame
// "Einfügewinkel"; on the right the drawing's thumbnail above the frame
// "Einfügeoptionen". The factors are bound to the fields of their names; the
// block's edit and the angle list are linked to their fields by the page.
class WDTAOBJVERWSYMBOLE_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWSYMBOLE_FRM(QWidget *owner, int id = 0);

    // The generated accessors of the controls.
    CATALOGUE_PAGE_FIELD(CHKSYMBOL)
    CATALOGUE_PAGE_FIELD(CHKEINFUEGEN)
    CATALOGUE_PAGE_FIELD(CHKTEXT)
    CATALOGUE_PAGE_FIELD(SLESYMB)
    CATALOGUE_PAGE_FIELD(S_X_FACT)
    CATALOGUE_PAGE_FIELD(S_Y_FACT)
    CATALOGUE_PAGE_FIELD(CHKGUMMI)
    CATALOGUE_PAGE_FIELD(OCXPREVIEW)

    // The scaling chosen: "0" numerisch, "1" maßstabsabhängig, "2" am
    // Bildschirm bestimmen; empty while no button is chosen. The assign
    // chooses the button of a value (blanks aside), none for any other.
    QString RBGSKALIERUNG() const;
    void RBGSKALIERUNG(const QString &value);

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    QCheckBox *mCHKSYMBOL;               // 100, hidden
    QCheckBox *mCHKEINFUEGEN;            // 101
    QCheckBox *mCHKTEXT;                 // 102
    QLabel *mTXTSYMBOL;                  // 103
    QLineEdit *mSLESYMB;                 // 104
    QLabel *mTXT1;                       // 105
    QLineEdit *mS_X_FACT;                // 106
    QLabel *mTXTY;                       // 107
    QLineEdit *mS_Y_FACT;                // 108
    QLabel *mTXTWINKEL;                  // 109
    WINKELCOMBO *mCMBWINKEL;             // 110
    QCheckBox *mCHKGUMMI;                // 111
    QPushButton *mPBSUCHEDWG;            // 112
    QGroupBox *mGBWINKEL;                // 113
    QGroupBox *mGBOPTION;                // 114
    cadcontrols::ControlSite *mOCXPREVIEW; // 115
    QLabel *mFTBILD;                     // 116, hidden
    QGroupBox *mRBGSKALIERUNG;           // 117, the frame of the radio group
    QButtonGroup *mScaling;              // the radio group's buttons, by their values
    QRadioButton *mRDBNUMERISCH;         // 118
    QRadioButton *mRDBMASSSTAB;          // 119
    QRadioButton *mRDBBILDSCHIRM;        // 120
};
