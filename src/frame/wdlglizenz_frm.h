#pragma once

#include "gui/mydialogwindow.h"

class QPlainTextEdit;
class QPushButton;

// The form of the licence-terms viewer: a read-only text with both scroll bars
// above an OK button.
class WDLGLIZENZ_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modal form with its owner window.
    explicit WDLGLIZENZ_FRM(QWidget *owner);

    // The command of the OK button.
    virtual void PBOK() = 0;

protected:
    QPushButton *mPB_OK;          // 100: the default button
    QPlainTextEdit *mMLE_LIZENZ;  // 101: the licence text
};
