#pragma once

#include "options/extraspage.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The form of the general page: three check boxes for the exit, below them the
// group of edit-font choices, each a radio button with a sample field ("..."
// chooses the font of "Andere").
class WDLGEXTRASALLGEMEIN_FRM : public ExtrasPage
{
    Q_OBJECT

public:
    // The page of the options dialog.
    explicit WDLGEXTRASALLGEMEIN_FRM(WDLGEXTRAS *owner);

    // A click on a check box, a radio button or the "..." button.
    virtual void BUTTONCLICK(QAbstractButton *button) = 0;

protected:
    // The value of the font group: "1", "2" or "3" after its selected radio button.
    QString fontChoice() const;
    void setFontChoice(const QString &value);

    QCheckBox *mCHKB_CONFIRMCLOSE;  // 100
    QCheckBox *mCHKB_SIZE;          // 101
    QCheckBox *mCHKCLOSEACAD;       // 102
    QGroupBox *mRBGSCHRIFTART;      // 103
    QRadioButton *mRDBWINDOWS;      // 104, value "1"
    QLineEdit *mSLEWINDOWS;         // 105
    QRadioButton *mRDBZONARA;       // 106, value "2"
    QLineEdit *mSLEZONARA;          // 107
    QRadioButton *mRDBANDERE;       // 108, value "3"
    QPushButton *mPBFONT;           // 109
    QLineEdit *mSLEANDERE;          // 110

private:
    QButtonGroup *mChoices;
};
