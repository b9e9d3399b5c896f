#pragma once

#include "gui/mydialogwindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the new-drawing dialog: the name of the drawing in the group
// "&Zeichnung", the template file with its chooser button and the check box
// "&ignorieren" in the group "&Zeichnungsvorlage", and OK and Abbrechen.
class WDLGACADSTART_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modal form with its owner window.
    explicit WDLGACADSTART_FRM(QWidget *owner);

    // The commands of the three buttons.
    virtual void PB_OK() = 0;
    virtual void PB_ABBRUCH() = 0;
    virtual void PB_PROTOTYP() = 0;

    // The check box was clicked.
    virtual void BUTTONCLICK(QCheckBox *control) = 0;

    // The text of an edit field changed.
    virtual void EDITCHANGE(QLineEdit *control) = 0;

protected:
    QLabel *mFT_NAME;              // 100
    QLineEdit *mSLE_ZEICHNUNGSNAME; // 101
    QLabel *mFT_PROTOTYP;          // 102
    QLineEdit *mSLE_PROTOTYP;      // 103
    QPushButton *mPB_PROTOTYP;     // 104: the template chooser
    QCheckBox *mCHKB_PROTOTYP;     // 105: "&ignorieren"
    QPushButton *mPB_OK;           // 106: the default button
    QPushButton *mPB_ABBRUCH;      // 107
    QGroupBox *mGRB1;              // 108: frames 100-101
    QGroupBox *mGRB2;              // 109: frames 102-105
};
