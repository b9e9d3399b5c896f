#pragma once

#include "frame/wdlglizenz_frm.h"

// The licence-terms viewer: shows "LIZENZ.TXT" of the current folder (found
// without case), read once when the dialog is made, as Windows-1252 text with
// its line ends.
class WDLGLIZENZ : public WDLGLIZENZ_FRM
{
    Q_OBJECT

public:
    // Makes the form and reads the file into it; isLoaded() tells whether the read succeeded.
    explicit WDLGLIZENZ(QWidget *owner);

    // Whether the file was read; an unread file is not shown.
    bool isLoaded() const { return mLoaded; }

    // The text shown.
    QString text() const;

    // Ends the dialog.
    void PBOK() override;

private:
    bool mLoaded = false;
};
