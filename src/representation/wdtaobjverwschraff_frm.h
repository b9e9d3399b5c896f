#pragma once

#include "catalogue/pages/cataloguepage.h"

#include <QList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class WINKELCOMBO;

namespace cadcontrols {
class ControlSite;
}

// The form of the hatch page "Schraffur" (398 x 173 dialog units): on the left
// the pattern files of the support path and the patterns of the chosen file,
// with the choice of the half a picked pattern goes to; on the right the
// black-and-white half above the colour half, each with the pattern name and
// its hatch style, angle, factor, colour and a preview. The name, angle,
// factor and colour edits bear the names of their fields.
class WDTAOBJVERWSCHRAFF_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The controls of one half, in the order of its frame.
    struct Half
    {
        QGroupBox *frame;
        QLabel *patternLabel;
        QLineEdit *name;
        QRadioButton *ignore;
        QRadioButton *outer;
        QRadioButton *normal;
        QButtonGroup *styles; // the three style buttons, exclusive among themselves
        QLabel *angleLabel;
        WINKELCOMBO *angle;
        QLabel *factorLabel;
        QLineEdit *factor;
        QLabel *colourLabel;
        QLineEdit *colour;
        QPushButton *colourButton;
        cadcontrols::ControlSite *preview;

        // The controls the enabling switches with the half (its frame first);
        // the preview is not among them.
        QList<QWidget *> controls() const;
    };

    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWSCHRAFF_FRM(QWidget *owner, int id = 0);

    // The generated accessors of the fields and lists.
    CATALOGUE_PAGE_FIELD(HPNAME)
    CATALOGUE_PAGE_FIELD(HPANG)
    CATALOGUE_PAGE_FIELD(HPSCALE)
    CATALOGUE_PAGE_FIELD(HPCOLOR)
    CATALOGUE_PAGE_FIELD(HPNAME_F)
    CATALOGUE_PAGE_FIELD(HPANG_F)
    CATALOGUE_PAGE_FIELD(HPSCALE_F)
    CATALOGUE_PAGE_FIELD(HPCOLOR_F)
    CATALOGUE_PAGE_FIELD(LSTFILES)
    CATALOGUE_PAGE_FIELD(LSTMUSTER)
    CATALOGUE_PAGE_FIELD(OLEHATCHSW)
    CATALOGUE_PAGE_FIELD(OLEHATCH_F)

    // The half a picked pattern goes to: "1" black and white, "2" colour.
    QString RBGMUSTER() const;
    void RBGMUSTER(const QString &value);

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    QGroupBox *mRBGMUSTER;
    QRadioButton *mRDBSW;
    QRadioButton *mRDBFARBE;
    QButtonGroup *mTarget; // RDBSW 1, RDBFARBE 2
    QPushButton *mPBLISTE;
    QListWidget *mLSTFILES;
    QLabel *mFTSCHRAFFMUSTER;
    QListWidget *mLSTMUSTER;
    Half mSw;     // GRBOPTIONENSW, TXTMUSTER, HPNAME, ... OLEHATCHSW
    Half mColour; // GRBOPTIONEN_F, FTMUSTER_F, HPNAME_F, ... OLEHATCH_F
    QPushButton *mPBZAGEN;
};
