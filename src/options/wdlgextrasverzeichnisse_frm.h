#pragma once

#include "options/extraspage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the directories page: a group box with two explaining texts and
// below them the base folder of the project data with its "..." button.
class WDLGEXTRASVERZEICHNISSE_FRM : public ExtrasPage
{
    Q_OBJECT

public:
    // The page of the options dialog.
    explicit WDLGEXTRASVERZEICHNISSE_FRM(WDLGEXTRAS *owner);

    // The folder field's text changed, typed or put there.
    virtual void EDITCHANGE() = 0;

    // The "..." button.
    virtual void PBZPFAD() = 0;

protected:
    QGroupBox *mGROUPBOX1;   // 103
    QLabel *mFIXEDTEXT1;     // 100
    QLabel *mFIXEDTEXT2;     // 104
    QLineEdit *mSLEZPFAD;    // 101
    QPushButton *mPBZPFAD;   // 102
};
