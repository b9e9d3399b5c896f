#pragma once

#include "gui/mydatawindow.h"

#include <QSize>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;

// The form of the schema page, 335 x 225 dialog units: the label and the
// combo box of the schemas at the top, the tree of the evaluated schema below
// (it grows with the page), the info line and "Drucken..." on the bottom
// line. The form binds its owner's table server.
class WDTAFLBILSCHEMA_FRM : public MyDataWindow
{
    Q_OBJECT

public:
    // The form in its owner (a data window), with its control id.
    WDTAFLBILSCHEMA_FRM(MyDataWindow *owner, int id);

    // The print button.
    virtual void PBDRUCKEN() = 0;

    // The size of the form as designed.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

    QComboBox *mCMBSCHEMA;   // 100
    QLabel *mTXTSCHEMA;      // 101
    QTreeView *mTRVSCHEMA;   // 102
    QLabel *mFT_FEHLER;      // 103
    QPushButton *mPBDRUCKEN; // 104

private:
    void placeControls();
};
