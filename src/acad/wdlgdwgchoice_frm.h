#pragma once

#include "gui/mydialogwindow.h"

#include <array>

class MyListView;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTreeWidgetItem;

namespace cadcontrols {
class ControlSite;
}

// The form of the block-drawing chooser: the list of drawing files at the left,
// at the right the group "Voransicht" with nine preview sites in a 3 by 3 grid,
// each in a selection frame, and the scroll bar that pages through the list;
// OK and Abbrechen below. The fixed texts above the previews and below the grid
// are hidden by the dialog and never shown.
class WDLGDWGCHOICE_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modal form with its owner window.
    explicit WDLGDWGCHOICE_FRM(QWidget *owner);

    // The commands of the two buttons.
    virtual void PBOK() = 0;
    virtual void PBABBRUCH() = 0;

    // A mouse button went down on a row of the list.
    virtual void LISTVIEWMOUSEBUTTONDOWN(QTreeWidgetItem *row) = 0;

    // The scroll bar moved.
    virtual void VERTICALSCROLL(int value) = 0;

    // The click handler of a control the form does not have; nothing calls it.
    void OCX_DWGCTRL1CLICK() {}

protected:
    // The preview site and the selection frame of a page slot (1 to 9).
    cadcontrols::ControlSite *previewSite(int slot) const { return mOCXDWG.at(slot - 1); }
    QGroupBox *selectionFrame(int slot) const { return mGRB.at(slot - 1); }

    MyListView *mLVDWG;          // 100: the files
    QPushButton *mPBABBRUCH;     // 101
    QPushButton *mPBOK;          // 102: the default button
    QGroupBox *mGRBVORANSICHT;   // 103: frames the grid and the scroll bar
    // OCXDWG1 to OCXDWG9, by slot: 110-112 the top row, 107-109 the middle
    // row, 104, 106, 105 the bottom row.
    std::array<cadcontrols::ControlSite *, 9> mOCXDWG{};
    QScrollBar *mVSCDWG;         // 113: pages through the files
    std::array<QLabel *, 9> mFTDWG{}; // 114-122: one above each preview
    QLabel *mFTMAX;              // 123
    QLabel *mFTVAL;              // 124
    // GRB1 to GRB9, by slot: 126-128, 129, 132, 133, 125, 130, 131.
    std::array<QGroupBox *, 9> mGRB{};
};
