#pragma once

#include "catalogue/pages/cataloguepage.h"

#include <QList>
#include <QPair>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace representation {
class PicturePlace;
}

// The form of the area page "flächenhaft" (399 x 173 dialog units): the
// black-and-white version's variant in the left radio group, the colour
// version's in the right one, each with its picture place at the top right,
// a rule and the neutral-layer check box below. Each radio button stands for
// a two-letter variant code; "keine" (KO) can come from the record but is
// hidden. No control is bound to a field: the page moves every value itself.
class WDTAOBJVERWDARSTELLUNG_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The controls of one version.
    struct Half
    {
        QGroupBox *frame = nullptr;
        QButtonGroup *group = nullptr;
        representation::PicturePlace *picture = nullptr; // shows the variant's picture
        QList<QPair<QRadioButton *, QString>> codes;     // every button with its code, in id order
        QRadioButton *none = nullptr;                    // "keine", hidden
        QLabel *rule = nullptr;
        QCheckBox *neutral = nullptr;

        // The code of the pressed button; empty when none is pressed.
        QString value() const;

        // Presses the button whose code is exactly the value (the hidden one
        // for "KO"); any other value leaves no button pressed.
        void setValue(const QString &value);

        // The code of one of the half's radio buttons; empty for any other control.
        QString codeOf(const QObject *control) const;
    };

    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWDARSTELLUNG_FRM(QWidget *owner, int id = 0);

    // The readers and writers of the two radio groups (by code) and the two check boxes.
    QString RBGSW() const { return mSw.value(); }
    void RBGSW(const QString &code) { mSw.setValue(code); }
    QString RBGFARBE() const { return mColour.value(); }
    void RBGFARBE(const QString &code) { mColour.setValue(code); }
    CATALOGUE_PAGE_FIELD(CHKNEUTRAL_SW)
    CATALOGUE_PAGE_FIELD(CHKNEUTRAL_F)

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    Half mSw;      // 100 to 113: RBGSW, BMPSW, the buttons RDBSW..., FTLINIESW, CHKNEUTRAL_SW
    Half mColour;  // 114 to 127: RBGFARBE, BMPF, the buttons RDBF..., FTLINIEF, CHKNEUTRAL_F
    QLabel *mFTDB; // 128, the MODE last loaded
    QLabel *mFTRB; // 129, the code last combined from the buttons
};
