#pragma once

#include "frame/welcome/wdtainfo_frm.h"

// The about page: the program's version, the database version and the date of
// the CAD application, the maker's notice and contact lines, and the intro
// clip with its credit line. A modeless page; each one opened is a new one,
// and it deletes itself when closed, which ends its clip.
class WDTAINFO : public WDTAINFO_FRM
{
    Q_OBJECT

public:
    // The page of an owner: the shell, or the application object (a page of
    // its own then); not yet shown.
    explicit WDTAINFO(QObject *owner = nullptr);

    // Closes the page.
    void PBOK() override;

private:
    void INIT();
    void playClip();
};
