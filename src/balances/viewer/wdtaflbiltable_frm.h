#pragma once

#include "gui/mydatawindow.h"

#include <QSize>

class QPushButton;
class QTreeView;

// The form of a balance list page, 335 x 225 dialog units: the list LVBILANZ
// fills the page above a row of buttons, "&Drucken...", "&Kopieren..." and
// "&Excel...." at the left, "&Zeigen..." at the right. The list grows with the
// page. The form binds the table server it is given, else its owner's.
class WDTAFLBILTABLE_FRM : public MyDataWindow
{
    Q_OBJECT

public:
    // The form in its owner (a data window), with its control id and server.
    WDTAFLBILTABLE_FRM(MyDataWindow *owner, int id, QObject *server);

    // The buttons.
    virtual void PBDRUCKEN() = 0;
    virtual void PBKOPIEREN(bool showMessage = true) = 0;
    virtual void PBEXCEL() = 0;
    virtual void PBZEIGEN() = 0;

    // The size of the form as designed.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

    QPushButton *mPBDRUCKEN;  // 100
    QPushButton *mPBKOPIEREN; // 101
    QPushButton *mPBEXCEL;    // 102
    QPushButton *mPBZEIGEN;   // 103
    QTreeView *mLVBILANZ;     // 104: the list in report form

private:
    void placeControls();
};
