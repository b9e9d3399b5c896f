#pragma once

#include "catalogue/objectpages/wdtaobjverwlayer_frm.h"

#include "platform/automation/automationtags.h"


// The layer page "Layer", the tenth page of the object-management window: the
// CAD layers a designation is drawn on, one group per layer set (boundary,
// black-and-white, colour, neutral). Which groups can be edited follows the
// window's state; everything goes into the record buffer, saving is the
// window's. Layer names lose the characters the CAD system refuses, each kind
// with a warning; colours come from the colour dialog, line types from the
// window's list of them.
class WDTAOBJVERWLAYER : public WDTAOBJVERWLAYER_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server, its weight lists
    // filled; with the CAD system's release 14 the weight lists and plot
    // boxes are hidden (they still follow the record).
    explicit WDTAOBJVERWLAYER(QWidget *owner, int id = 0);

    // The page came to the front: the boundary name takes the focus.
    void SHOW() override;

    // The user changed an edit: a layer name is cleaned of forbidden
    // characters, one warning per kind, and field and record get the clean name;
    // a colour number is stored three wide and right-aligned, as chosen ones are.
    void EDITCHANGE(const catalogue::ControlEvent &event) override;

    // The user chose a line weight: its value goes into the list's field.
    void LISTBOXSELECT(const catalogue::ControlEvent &event) override;

    // A plot box writes 1 when ticked and 0 when not into its field.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;

    // The line-type buttons: a line type from the window's list.
    Q_INVOKABLE KV_COMMAND void PBSUCHELTPGRENZEN();
    Q_INVOKABLE KV_COMMAND void PBSUCHELTPSW();
    Q_INVOKABLE KV_COMMAND void PBSUCHELTPFARBE();
    Q_INVOKABLE KV_COMMAND void PBSUCHELTPNEUTRAL();

    // The colour buttons: a colour from the colour dialog.
    Q_INVOKABLE KV_COMMAND void PBLAYERCLRGRENZEN();
    Q_INVOKABLE KV_COMMAND void PBLAYERCLRSW();
    Q_INVOKABLE KV_COMMAND void PBLAYERCLRFARBE();
    Q_INVOKABLE KV_COMMAND void PBLAYERCLRNEUTRAL();

    // Enable or disable every control of one group, only where its box's state differs.
    void ENABLEGRENZEN();
    void DISABLEGRENZEN();
    void ENABLESW();
    void DISABLESW();
    void ENABLEFARBE();
    void DISABLEFARBE();
    void ENABLENEUTRAL();
    void DISABLENEUTRAL();

    // Which groups can be edited, from the window's NTOPO, LINIENTYP and flags.
    void CHKCONTROLS() override;

protected:
    // The weight lists and plot boxes show their fields.
    void loadRecord() override;

private:
    void chooseGroupLineType(GroupIndex group);
    void chooseGroupColour(GroupIndex group);
    void switchGroup(const Group &group, bool enable);
    void storeTypedColour(const QLineEdit &edit);
    void fillWeights(QComboBox *list);
};
