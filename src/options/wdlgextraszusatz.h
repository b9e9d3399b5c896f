#pragma once

#include "options/wdlgextraszusatz_frm.h"

// The additional-software page: the raster add-on the CAD system loads for the
// program's raster images, the path of its ARX file, whether it loads at every
// start, and the SICAD conversion program. Each add-on keeps its own path; the
// path field belongs to the add-on chosen in the list.
class WDLGEXTRASZUSATZ : public WDLGEXTRASZUSATZ_FRM
{
    Q_OBJECT

public:
    // The page of the options dialog, with its values loaded.
    explicit WDLGEXTRASZUSATZ(WDLGEXTRAS *owner);

    // Writes the add-on chosen, the path of that add-on only, the SICAD program
    // and whether the add-on always loads.
    void SAVE() override;

    // Runs "..." for its buttons; the check box enables Apply.
    void BUTTONCLICK(QAbstractButton *button) override;

    // Enables Apply.
    void EDITCHANGE() override;

    // Enables Apply and shows the stored path of the add-on chosen.
    void LISTBOXSELECT() override;

    // Lets the user pick the add-on's ARX file.
    void PBRASTER();

    // Lets the user pick the SICAD conversion program.
    void PBSICAD();

private:
    // The value that holds the path of the add-on chosen; empty with none chosen.
    QString rasterPathValue() const;
};
