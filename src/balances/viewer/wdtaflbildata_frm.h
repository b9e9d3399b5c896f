#pragma once

#include "gui/mydatawindow.h"

#include <QSize>

class MYTABCONTROL;
class QAbstractButton;
class QCheckBox;
class QPushButton;

// The form of the balance viewer, 349 x 273 dialog units: the tab control of
// the pages above, the check box "Auto&Zoom" at the lower left and the buttons
// "Excel..." and "&Abbrechen" at the lower right. The tab control grows with
// the window; the bottom row keeps to its edges.
class WDTAFLBILDATA_FRM : public MyDataWindow
{
    Q_OBJECT

public:
    // The form in its owner (none: a window of its own).
    explicit WDTAFLBILDATA_FRM(QWidget *owner);

    // Whether "Auto&Zoom" is ticked; ticks or clears it (no click).
    bool CHKZOOM() const;
    void CHKZOOM(bool ticked);

    // The Cancel button.
    virtual void PBABBRUCH() = 0;

    // The Excel button.
    virtual void PBEXCEL() = 0;

    // The other buttons of the form: the check box.
    virtual void BUTTONCLICK(QAbstractButton *button) = 0;

    // The size of the form as designed.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

    MYTABCONTROL *mTABFLBIL; // 100
    QPushButton *mPBABBRUCH; // 101
    QPushButton *mPBEXCEL;   // 102
    QCheckBox *mCHKZOOM;     // 103

private:
    void placeControls();
};
