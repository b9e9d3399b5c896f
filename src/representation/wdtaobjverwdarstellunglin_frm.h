#pragma once

#include "catalogue/pages/cataloguepage.h"

#include <QList>
#include <QPointer>
#include <QString>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace representation {
class PicturePlace;
}

// The form of the line page "linear" (399 x 172 dialog units): on the left the
// group of the six line codes, one for both versions, with the preview place
// at its upper right; on the right the places of the four sub-pages, the
// triple polyline's below the double polyline's. The group is bound to no
// field: its value is the code of the button pressed, and the page writes
// MODE itself.
class WDTAOBJVERWDARSTELLUNGLIN_FRM : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // The form of a page of the owner window, bound to the owner's server.
    explicit WDTAOBJVERWDARSTELLUNGLIN_FRM(QWidget *owner, int id = 0);

    // The group's value: the code of the pressed button, or the value last
    // given; giving a value presses the button of that code exactly, none for
    // any other.
    QString RBGSW() const { return mGroupValue; }
    void RBGSW(const QString &value);

    // The size of the form resource.
    QSize sizeHint() const override;

    // The sub-pages in their places: parking space, start and end block,
    // double and triple polyline; null where none is hosted.
    enum SubPage { Parking, Blocks, Double, Triple, SubPageCount };
    MyDataWindow *subPage(SubPage which) const { return mSubPages[which].data(); }

protected:
    // The group with its six buttons and the preview place: what the
    // enabling switches and what the tab's mark counts.
    QList<QWidget *> groupControls() const;

    QGroupBox *mRBGSW;               // 100
    QButtonGroup *mButtons;          // the buttons of the group
    representation::PicturePlace *mBMPSW; // 102, the preview
    QRadioButton *mRDBSWLINIE;       // 103, row 1
    QRadioButton *mRDBSWDOPPELPOLY;  // 104, row 2
    QRadioButton *mRDBSWDREIPOLY;    // 105, row 3
    QRadioButton *mRDBSWPOLYBLOCK;   // 106, row 4
    QRadioButton *mRDBSWPOLYRS;      // 107, row 5
    QRadioButton *mRDBSWPOLYSTP;     // 108, row 6
    QFrame *mPlaceParking;           // 126
    QFrame *mPlaceBlocks;            // 127
    QFrame *mPlaceDouble;            // 128
    QFrame *mPlaceTriple;            // 129, below the double one
    QPointer<MyDataWindow> mSubPages[SubPageCount];

private:
    QString mGroupValue;
};
