#pragma once

#include "gui/mydialogwindow.h"

class QPushButton;
class QTabWidget;

// The form of the options dialog: the tab control over the pages and, below
// it at its right end, the buttons OK, Abbrechen and Übernehmen.
class WDLGEXTRAS_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modal form with its owner window.
    explicit WDLGEXTRAS_FRM(QWidget *owner);

    // The commands of the three buttons.
    virtual void PBOK() = 0;
    virtual void PBABBRUCH() = 0;
    virtual void PBSAVE() = 0;

protected:
    QTabWidget *mTABSYSTEM;   // 100: the pages
    QPushButton *mPBOK;       // 101: the default button
    QPushButton *mPBABBRUCH;  // 102
    QPushButton *mPBSAVE;     // 103: Apply
};
