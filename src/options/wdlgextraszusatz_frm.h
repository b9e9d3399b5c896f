#pragma once

#include "options/extraspage.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the additional-software page: two sections, each headed by a
// text with a sunken line beside it. "Rasterprogramm" holds the raster add-on,
// the path of its ARX file with "..." and whether it always loads;
// "SICAD-Konvertierung" the path of the conversion program with "...".
class WDLGEXTRASZUSATZ_FRM : public ExtrasPage
{
    Q_OBJECT

public:
    // The page of the options dialog.
    explicit WDLGEXTRASZUSATZ_FRM(WDLGEXTRAS *owner);

    // A click on the check box or a "..." button.
    virtual void BUTTONCLICK(QAbstractButton *button) = 0;

    // The text of a path field changed, typed or put there.
    virtual void EDITCHANGE() = 0;

    // The user chose a raster add-on in the list.
    virtual void LISTBOXSELECT() = 0;

protected:
    QLabel *mTXT3;          // 100: heading
    QFrame *mTXT4;          // 101: its line
    QLabel *mFT_RASTER;     // 102
    QComboBox *mCBRASTER;   // 103: item 1 Tessel, item 2 Autodesk
    QLabel *mFTRASTERPFAD;  // 104
    QLineEdit *mSLERASTER;  // 105
    QPushButton *mPBRASTER; // 106
    QCheckBox *mCHKRASTER;  // 107
    QLabel *mTXT5;          // 108: heading
    QFrame *mTXT6;          // 109: its line
    QLabel *mFT_SICAD;      // 110
    QLineEdit *mSLESICAD;   // 111
    QPushButton *mPBSICAD;  // 112
};
