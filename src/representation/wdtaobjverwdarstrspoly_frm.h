#pragma once

#include "catalogue/pages/cataloguepage.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The form of the page "Randsign. mit Polylinie" (398 x 172 dialog units):
// an edge signature of polyline sections, the black-and-white half in the
// left frame, the colour half in the right one, each from top to bottom the
// offset from the edge, a rule, the ideal length and the line width of the
// sections. The edits are bound to the fields of their names.
class WDTAOBJVERWDARSTRSPOLY_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The controls of one half, in the order of its column.
    struct Half
    {
        QGroupBox *frame;
        QLabel *offsetLabel;
        QLineEdit *offset;
        QLabel *rule;
        QLabel *idealLabel;
        QLineEdit *ideal;
        QLabel *widthLabel;
        QLineEdit *width;

        // Every control of the half, its frame first.
        QList<QWidget *> controls() const;
    };

    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWDARSTRSPOLY_FRM(QWidget *owner, int id = 0);

    // The generated accessors of the check box and the six fields.
    CATALOGUE_PAGE_FIELD(CHKDUMMY)
    CATALOGUE_PAGE_FIELD(RS_VSZ)
    CATALOGUE_PAGE_FIELD(RS_EINH)
    CATALOGUE_PAGE_FIELD(RS_PW_2)
    CATALOGUE_PAGE_FIELD(RS_VSZ_F)
    CATALOGUE_PAGE_FIELD(RS_EINH_F)
    CATALOGUE_PAGE_FIELD(RS_PW_1)

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    QCheckBox *mCHKDUMMY; // 100
    Half mSw;             // 101, 105 to 109, 113, 114: RBGSW, RS_VSZ, RS_EINH, RS_PW_2
    Half mColour;         // 115, 119 to 123, 127, 128: RBG_F, RS_VSZ_F, RS_EINH_F, RS_PW_1
};
