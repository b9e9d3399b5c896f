#pragma once

#include "catalogue/pages/cataloguepage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The form of the offset-polyline page "versetzte Polylinien" (398 x 172
// dialog units): the black-and-white half in the left frame, the colour half
// in the right one, each the polyline's distance from the edge and its width.
// Here the ending 2 marks the black-and-white field, 1 the colour field. The
// edits are bound to the fields of their names.
class WDTAOBJVERWVP_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWVP_FRM(QWidget *owner, int id = 0);

    // The generated accessors of the check box and the four fields.
    CATALOGUE_PAGE_FIELD(CHKDUMMY)
    CATALOGUE_PAGE_FIELD(RS_VSZP2)
    CATALOGUE_PAGE_FIELD(RS_PW_2)
    CATALOGUE_PAGE_FIELD(RS_VSZP1)
    CATALOGUE_PAGE_FIELD(RS_PW_1)

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    QCheckBox *mCHKDUMMY;    // 100
    QGroupBox *mGRB5;        // 101, the black-and-white frame
    QLabel *mTXTVERSATZ1;    // 102
    QLineEdit *mRS_VSZP2;    // 103
    QLabel *mTXTBREITE1;     // 104
    QLineEdit *mRS_PW_2;     // 105
    QGroupBox *mGRB4;        // 106, the colour frame
    QLabel *mTXTVERSATZF;    // 107
    QLineEdit *mRS_VSZP1;    // 108
    QLabel *mTXTBREITEF;     // 109
    QLineEdit *mRS_PW_1;     // 110
};
