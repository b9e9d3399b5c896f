#pragma once

#include "catalogue/pages/cataloguepage.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The form of the edge-signature page "Randsignaturen" (398 x 172 dialog
// units): the black-and-white half in the left frame, the colour half in the
// right one, each from top to bottom the edge block, the ideal and minimum
// spacing, the offset, the three corner treatments as picture buttons under
// their captions, and the corner element (block, take-over, rotation). The
// edits are bound to the fields of their names; the corner treatment and the
// rotation are the page's to write.
class WDTAOBJVERWRS_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The controls of one half, by the sets the enabling rules switch.
    struct Half
    {
        QGroupBox *frame;
        QLabel *blockLabel;
        QLineEdit *block;
        QPushButton *chooseBlock;
        QLabel *idealLabel;
        QLineEdit *ideal;
        QLabel *minimumLabel;
        QLineEdit *minimum;
        QLabel *offsetLabel;
        QLineEdit *offset;
        QLabel *heading;
        QLabel *rule;
        QList<QLabel *> captions;          // "geschlossen", "mit Eckelement", "ohne Eckelement"
        QList<QToolButton *> treatments;   // the picture buttons, in the same order
        QButtonGroup *group;               // the treatments, exclusive; ids 1 to 3 are the group values
        QLabel *cornerHeading;
        QLabel *cornerBlockLabel;
        QLineEdit *cornerBlock;
        QPushButton *takeOver;
        QPushButton *chooseCornerBlock;
        QCheckBox *rotate;

        // The frame and what is always on while the half is active.
        QList<QWidget *> mainSet() const;
        // The minimum spacing, offered for a closed contour only.
        QList<QWidget *> minimumSet() const;
        // The corner element, offered with "mit Eckelement" only.
        QList<QWidget *> cornerSet() const;
        // All three sets.
        QList<QWidget *> controls() const;
    };

    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWRS_FRM(QWidget *owner, int id = 0);

    // The generated accessors of the check box and the bound fields.
    CATALOGUE_PAGE_FIELD(CHKDUMMY)
    CATALOGUE_PAGE_FIELD(RS_BLK)
    CATALOGUE_PAGE_FIELD(RS_EINH)
    CATALOGUE_PAGE_FIELD(RS_MIN)
    CATALOGUE_PAGE_FIELD(RS_VSZ)
    CATALOGUE_PAGE_FIELD(RS_EBLK_SW)
    CATALOGUE_PAGE_FIELD(RS_BLK_F)
    CATALOGUE_PAGE_FIELD(RS_EINH_F)
    CATALOGUE_PAGE_FIELD(RS_MIN_F)
    CATALOGUE_PAGE_FIELD(RS_VSZ_F)
    CATALOGUE_PAGE_FIELD(RS_EBLK_F)

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    QCheckBox *mCHKDUMMY; // 100
    Half mSw;             // 101 to 119, 139 to 142, 147: RDBSW and its controls
    Half mColour;         // 120 to 138, 143 to 146, 148: RDBF and its controls
};
