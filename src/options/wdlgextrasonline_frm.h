#pragma once

#include "options/extraspage.h"

class QCheckBox;

// The form of the online page: one check box.
class WDLGEXTRASONLINE_FRM : public ExtrasPage
{
    Q_OBJECT

public:
    // The page of the options dialog.
    explicit WDLGEXTRASONLINE_FRM(WDLGEXTRAS *owner);

    // A click on the check box.
    virtual void BUTTONCLICK() = 0;

protected:
    QCheckBox *mCHKONLINE;  // 100
};
