#pragma once

#include "catalogue/objectpages/wdtaobjverwart_frm.h"

namespace kv {
class Error;
}

// The type page "Topologie", the first page of the object-management window:
// whether the current designation is an area, a line or a point; for an area
// whether a symbol is inserted too, islands are recognised and it overlays
// others; for every type whether a command of its own draws it, and which.
// Everything goes into the record buffer; saving is the window's. A type
// button also sets the window's NTOPO and that type's default representation
// (MODE), the symbol box the window's LNOSYMBOL.
class WDTAOBJVERWART : public WDTAOBJVERWART_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server: the type group holds
    // its three buttons, the overlay box and the command follow the record.
    explicit WDTAOBJVERWART(QWidget *owner, int id = 0);

    // Code 3 is ignored while the page has no server in use; otherwise the
    // check boxes show their fields and the controls are checked. Code 9999
    // checks the controls and answers TRUE.
    QVariant NOTIFY(int code, const QVariant &description = {}) override;

    // The check boxes write their fields ("1" or "0"); a type button sets
    // NTOPO, the symbol and island boxes, and the type's MODE.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;

    // Enables and disables the controls from NTOPO and the type shown.
    void CHKCONTROLS() override;

    // The command label and edit follow the command box.
    void CHKCMDCONTROLS();

protected:
    void loadRecord() override;

private:
    // The type the group shows: 1, 2, 3, or -1 for none.
    int typeShown() const;

    // Writes a flag field from a check box: "1" when ticked, else "0".
    void putFlag(QStringView field, const QCheckBox *box);

    // Writes the default representation of a type; a table without MODE keeps
    // the rest of the click and says nothing.
    void putDefaultMode(const QString &mode);

    // The symbol and island boxes, switched together where their state differs.
    void enableAreaBoxes(bool enable);
};

// The error handler of the guarded MODE write: leaves the guarded block at
// once with the error, which ends there without a message.
[[noreturn]] void OVERROR(const kv::Error &error);
