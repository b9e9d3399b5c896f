#pragma once

#include "catalogue/pages/cataloguepage.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the type page "Topologie" (399 x 173 dialog units): at the left
// the group "Festsetzungstyp" with the three type buttons, each with its name
// and what it stands for; at the right the check boxes of an area and the
// command that draws the designation. The type group is bound to FLAECHE
// (buttons 1, 2, 3) and the command edit to BEFEHL; the check boxes are the
// page's own business.
class WDTAOBJVERWART_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWART_FRM(QWidget *owner, int id = 0);

    // The generated accessors of the form's controls.
    CATALOGUE_PAGE_FIELD(FLAECHE)
    CATALOGUE_PAGE_FIELD(CHKSYMB)
    CATALOGUE_PAGE_FIELD(CHKINSEL)
    CATALOGUE_PAGE_FIELD(BEFEHL)
    CATALOGUE_PAGE_FIELD(CHKUEBERLAGERUNG)
    CATALOGUE_PAGE_FIELD(CHKBEFEHL)

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    QPushButton *mRDBFLAECHE;        // 100, value 1 of the type group
    QPushButton *mRDBLINIE;          // 101, value 2
    QPushButton *mRDBPUNKT;          // 102, value 3
    QGroupBox *mFLAECHEBOX;          // 103, the frame "Festsetzungstyp" of the group
    QButtonGroup *mFLAECHE;          // 103, bound to FLAECHE
    QLabel *mFTFLAECHE;              // 104
    QLabel *mFTLINEAR;               // 105
    QLabel *mFTPUNKT;                // 106
    QLabel *mFTFLINFO;               // 107
    QLabel *mFTLIINFO;               // 108
    QLabel *mFTPUINFO;               // 109
    QCheckBox *mCHKSYMB;             // 110, MITSYMB
    QCheckBox *mCHKINSEL;            // 111, INSEL_KENN
    QCheckBox *mCHKUEBERLAGERUNG;    // 112, UEBERL
    QCheckBox *mCHKBEFEHL;           // 113, OBJBEF
    QLabel *mFTBEFEHL;               // 114
    QLineEdit *mBEFEHL;              // 115, bound to BEFEHL
};
