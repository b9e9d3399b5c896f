#pragma once

#include "gui/mydialogwindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The form of the profile dialog (220 x 118 dialog units): the name above the
// description, OK and Abbrechen below them. Modal, captioned "Profil".
class WDLGNEUESPROFIL_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modal form with its owner.
    explicit WDLGNEUESPROFIL_FRM(QWidget *owner);

    // The commands of the two buttons.
    virtual void PBOK() = 0;
    virtual void PBABBRUCH() = 0;

protected:
    QLabel *mFTNAME;            // 100
    QLineEdit *mSLENAME;        // 101
    QLabel *mTXTBESCHREIBUNG;   // 102
    QPlainTextEdit *mMLEINFO;   // 103
    QPushButton *mPBOK;         // 104, the default button
    QPushButton *mPBABBRUCH;    // 105
};
