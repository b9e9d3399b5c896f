#pragma once

#include "options/wdlgextrasonline_frm.h"

// The online page: whether the program looks for an update when it starts
// ("OnlineUpdate", the text "1" or "0"; a missing value becomes "1" as soon as
// the page is made).
class WDLGEXTRASONLINE : public WDLGEXTRASONLINE_FRM
{
    Q_OBJECT

public:
    // The page of the options dialog, with its value loaded.
    explicit WDLGEXTRASONLINE(WDLGEXTRAS *owner);

    // Writes "1" when the box is ticked, else "0".
    void SAVE() override;

    // Enables Apply.
    void BUTTONCLICK() override;
};
