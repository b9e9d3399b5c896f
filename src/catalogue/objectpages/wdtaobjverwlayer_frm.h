#pragma once

#include "catalogue/pages/cataloguepage.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the layer page "Layer" (399 x 173 dialog units): four groups,
// one per layer set, each with the layer's name, colour, line type, line-type
// factor, line weight and plot box; the edit fields are bound to the fields of
// their names, the weight lists and plot boxes are the page's own business.
// Each group's box is a sibling of its controls, so that switching the box
// switches nothing else. The check box CHKDUMMY has no text.
class WDTAOBJVERWLAYER_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The controls of one layer set, in the rows of its group.
    struct Group
    {
        QGroupBox *box;
        QLabel *nameLabel;
        QLineEdit *name;       // L_x_NAM
        QLabel *colourLabel;
        QLineEdit *colour;     // L_x_FAR
        QPushButton *colourButton;
        QLabel *lineTypeLabel;
        QLineEdit *lineType;   // L_x_LTP
        QPushButton *lineTypeButton;
        QLabel *factorLabel;
        QLineEdit *factor;     // LTSCALE, LTSCALE_S, LTSCALE_F, LTSCALE_N
        QLabel *weightLabel;
        QComboBox *weight;     // writes L_x_LSTARK
        QCheckBox *plot;       // writes L_x_PLOT
        QString weightField;
        QString plotField;

        // Every control of the group, its box first.
        QList<QWidget *> controls() const;
    };

    // The four groups in this order.
    enum GroupIndex { Grenzen, Sw, Farbe, Neutral };

    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWLAYER_FRM(QWidget *owner, int id = 0);

    // The generated accessors of the layer fields, the weight lists and the plot boxes.
    CATALOGUE_PAGE_FIELD(L_G_NAM)
    CATALOGUE_PAGE_FIELD(L_G_FAR)
    CATALOGUE_PAGE_FIELD(L_G_LTP)
    CATALOGUE_PAGE_FIELD(LTSCALE)
    CATALOGUE_PAGE_FIELD(CMBL_G_LSTARK)
    CATALOGUE_PAGE_FIELD(CHKPLOT_G)
    CATALOGUE_PAGE_FIELD(L_S_NAM)
    CATALOGUE_PAGE_FIELD(L_S_FAR)
    CATALOGUE_PAGE_FIELD(L_S_LTP)
    CATALOGUE_PAGE_FIELD(LTSCALE_S)
    CATALOGUE_PAGE_FIELD(CMBL_S_LSTARK)
    CATALOGUE_PAGE_FIELD(CHKPLOT_S)
    CATALOGUE_PAGE_FIELD(L_F_NAM)
    CATALOGUE_PAGE_FIELD(L_F_FAR)
    CATALOGUE_PAGE_FIELD(L_F_LTP)
    CATALOGUE_PAGE_FIELD(LTSCALE_F)
    CATALOGUE_PAGE_FIELD(CMBL_F_LSTARK)
    CATALOGUE_PAGE_FIELD(CHKPLOT_F)
    CATALOGUE_PAGE_FIELD(L_N_NAM)
    CATALOGUE_PAGE_FIELD(L_N_FAR)
    CATALOGUE_PAGE_FIELD(L_N_LTP)
    CATALOGUE_PAGE_FIELD(LTSCALE_N)
    CATALOGUE_PAGE_FIELD(CMBL_N_LSTARK)
    CATALOGUE_PAGE_FIELD(CHKPLOT_N)

    // A colour number for a layer: VonBlock (0) and VonLayer (256) are
    // refused with a warning and give 7; no number gives 0; any other comes
    // back as it is. Nothing calls it.
    int CHKCOLORINDEX(const QVariant &colour);

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    Group mGroups[4];
    QCheckBox *mCHKDUMMY; // 100, without text
};
