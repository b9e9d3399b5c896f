#pragma once

#include "options/extraspage.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The form of the AutoCAD page, top to bottom: the maximise box, the drawing
// template with its "..." button, the profile, the group of plot-style folders
// whose last row holds the free folder with its "...", and "Standard".
class WDLGEXTRASACAD_FRM : public ExtrasPage
{
    Q_OBJECT

public:
    // The page of the options dialog.
    explicit WDLGEXTRASACAD_FRM(WDLGEXTRAS *owner);

    // The text of an edit field changed, typed or put there.
    virtual void EDITCHANGE() = 0;

    // A click on the check box, a radio button or a push button.
    virtual void BUTTONCLICK(QAbstractButton *button) = 0;

protected:
    // The value of the plot-style group: "0", "1" or "2" after its checked radio button.
    QString plotStyleChoice() const;
    void setPlotStyleChoice(const QString &value);

    QCheckBox *mCHKBMAXIMIZEACAD;  // 106
    QLabel *mFT_PROTOTYP;          // 100
    QLineEdit *mSLEPROTOTYP;       // 101
    QPushButton *mPB_PROTOTYP;     // 102
    QLabel *mFTPROFIL;             // 103
    QLineEdit *mSLEPROFIL;         // 104
    QGroupBox *mRBGPLOTSTIL;       // 107
    QRadioButton *mRBZA;           // 108, value "0"
    QRadioButton *mRBPROJEKT;      // 110, value "1"
    QRadioButton *mRBFREI;         // 109, value "2"
    QLineEdit *mSLEFREI;           // 112
    QPushButton *mPBFREI;          // 111
    QPushButton *mPBSTANDARD;      // 105

private:
    QButtonGroup *mPlotStyles;
};
