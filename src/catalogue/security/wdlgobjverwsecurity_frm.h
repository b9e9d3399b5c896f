#pragma once

#include "gui/mydialogwindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the catalogue password dialog: the old password above a line,
// the new one and its confirmation below, all three masked; Sichern and
// Abbrechen.
class WDLGOBJVERWSECURITY_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modal form with its owner window.
    explicit WDLGOBJVERWSECURITY_FRM(QWidget *owner);

    // A control's text changed.
    virtual void EDITCHANGE(QLineEdit *control) = 0;

    // The commands of the two buttons (Escape and the close box are Abbrechen).
    virtual void PBSAVE() = 0;
    virtual void PBCANCEL() = 0;

    // Escape and the close box.
    void reject() override;

protected:

    QLabel *mFTPWOLD;               // 100
    QLineEdit *mSLEPWOLD;           // 101
    QLabel *mFTPWNEW;               // 102
    QLineEdit *mSLEPWNEW;           // 103
    QLabel *mFTPWNEWCONFIRM;        // 104
    QLineEdit *mSLEPWNEWCONFIRM;    // 105
    QPushButton *mPBSAVE;           // 106
    QPushButton *mPBCANCEL;         // 107
    QFrame *mGRB1;                  // 108: a separator line
};
