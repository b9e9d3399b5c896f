#pragma once

#include "catalogue/pages/cataloguepage.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cadcontrols {
class ControlSite;
}

// The form of the wide/narrow page "breite/schmale Darst." (398 x 173 dialog
// units, no caption): the black-and-white half in the left frame, the colour
// half in the right one, each the block of the wide form with its choice and
// a thumbnail of its drawing, then the line type of the narrow form with its
// choice. The edits are bound to the fields of their names; the thumbnails'
// sites are empty until the page embeds the drawing-thumbnail control.
class WDTAOBJVERWDARSTELLUNGBS_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The controls of one half, in the order of its column.
    struct Half
    {
        QGroupBox *frame;
        QLabel *blockLabel;
        QLineEdit *block;
        QPushButton *chooseBlock;
        cadcontrols::ControlSite *thumbnail;
        QLabel *lineTypeLabel;
        QLineEdit *lineType;
        QPushButton *chooseLineType;

        // Every control of the half, its frame first.
        QList<QWidget *> controls() const;
    };

    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWDARSTELLUNGBS_FRM(QWidget *owner, int id = 0);

    // The generated accessors of the check box and the four fields.
    CATALOGUE_PAGE_FIELD(CHKDUMMY)
    CATALOGUE_PAGE_FIELD(RS_BLK)
    CATALOGUE_PAGE_FIELD(BS_LIN_SW)
    CATALOGUE_PAGE_FIELD(RS_BLK_F)
    CATALOGUE_PAGE_FIELD(BS_LIN_F)

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    QCheckBox *mCHKDUMMY; // 100
    Half mSw;             // 101 to 105, 114 to 116: GRBSW, RS_BLK, OCXSW, BS_LIN_SW
    Half mColour;         // 106 to 113: GRBF, RS_BLK_F, OCXF, BS_LIN_F
};
