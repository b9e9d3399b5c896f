#pragma once

#include "options/extraspage.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the Topobase page: a group box of labelled rows (name, service
// with the "..." button at its right end, prototype drawing) and below it the
// check box. The form's password row stays hidden and unused.
class WDLGEXTRASTOPOBASE_FRM : public ExtrasPage
{
    Q_OBJECT

public:
    // The page of the options dialog.
    explicit WDLGEXTRASTOPOBASE_FRM(WDLGEXTRAS *owner);

    // The text of an edit field changed, typed or put there.
    virtual void EDITCHANGE() = 0;

    // A click on the "..." button or the check box.
    virtual void BUTTONCLICK(QAbstractButton *button) = 0;

protected:
    QGroupBox *mGROUPBOX1;        // 109
    QLabel *mFTTB;                // 100
    QLineEdit *mSLETBNAME;        // 101
    QLabel *mFTTBPW;              // 102: hidden
    QLineEdit *mSLETBPW;          // 103: hidden
    QLabel *mFTDIENST;            // 104
    QLineEdit *mSLETBDIENST;      // 105
    QLabel *mFTVORLAGENDATEI;     // 106
    QLineEdit *mSLETBPROTOTYP;    // 107
    QPushButton *mPBPROTOTYP;     // 108
    QCheckBox *mCHKTBBASIS;       // 110
};
