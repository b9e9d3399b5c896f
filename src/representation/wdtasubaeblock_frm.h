#pragma once

#include "representation/subpage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the start and end block sub-page (192 x 143 dialog units): the
// start block's edit with its "..." button, the end block's edit (bound to
// SYMB2 by its name) with the down arrow that copies the start block and its
// own "..." button.
class WDTASUBAEBLOCK_FRM : public representation::SubPage
{
    Q_OBJECT

public:
    // The form inside a page, on the page's server.
    WDTASUBAEBLOCK_FRM(catalogue::CataloguePage *page, int id);

    // The generated accessors: the start block's edit and the end block's field.
    QVariant SLESWABLOCK() const;
    void SLESWABLOCK(const QVariant &value);
    SUBPAGE_FIELD(SYMB2)

protected:
    QGroupBox *mGRBAEBLOCK;     // 100
    QLabel *mFTSWABLOCK;        // 101
    QLineEdit *mSLESWABLOCK;    // 102, linked to SYMB by the page
    QPushButton *mPBSWABLOCK;   // 103
    QLabel *mFTSWEBLOCK;        // 104
    QLineEdit *mSYMB2;          // 105
    QPushButton *mPBSWEBLOCK;   // 106
    QPushButton *mPBNEHMEABLOCK; // 107, the down arrow
};
