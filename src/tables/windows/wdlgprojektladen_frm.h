#pragma once

#include "gui/mydialogwindow.h"

class QGroupBox;
class QListWidget;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;

// The form that the open-project and the delete-project dialog share: the
// projects as large icons, below them the description of the project chosen
// in the group "Information", and OK and Abbruch.
class WDLGPROJEKTLADEN_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modal form with its owner, captioned "Projekt laden".
    explicit WDLGPROJEKTLADEN_FRM(QWidget *owner);

    // The commands of the two buttons.
    virtual void PB_OK() = 0;
    virtual void PB_ABBRUCH() = 0;

    // A mouse button went down in the list, on an entry or beside the entries.
    virtual void LISTVIEWMOUSEBUTTONDOWN(QMouseEvent *event) = 0;

    // A double click in the list.
    virtual void LISTVIEWMOUSEBUTTONDOUBLECLICK(QMouseEvent *event) = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QPushButton *mPB_OK;          // 100: the default button
    QPushButton *mPB_ABBRUCH;     // 101
    QListWidget *mLV_PROJEKTE;    // 102
    QPlainTextEdit *mMLE_INFO;    // 103
    QGroupBox *mGB_INFO;          // 104: frames 103
};
