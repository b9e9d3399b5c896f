/*
 * Drives the layer page, whose groups Grenzen, Sw, Farbe and Neutral each hold a name, colour,
 * line type, line weight and plot flag tied to record fields. The weight lists are filled from a
 * fixed table and follow their fields through item data. Typed layer names are cleared of the
 * characters the CAD system refuses, typed colours are normalised, and the "..." buttons open the
 * shared line type and colour choices. CHKCONTROLS switches each group from NTOPO and the window's
 * flags, and for lines from the line type.
 */
#include "catalogue/objectpages/wdtaobjverwlayer.h"

#include "catalogue/pages/objectwindowstate.h"

#include "acad/acadconnection.h"


#include "platform/ui/uiservices.h"
#include "xbase/table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The CAD system's line weights in hundredths of a millimetre; -1 is the default.
struct LineWeight
{
    const char *text;
    // Stored as the list item's data and written to the weight field; for example, "0.25 mm"
    // carries 25.
    int value;
};

constexpr LineWeight kLineWeights[] = {
    {"Vorgabe", -1},  {"0.00 mm", 0},   {"0.05 mm", 5},   {"0.09 mm", 9},   {"0.13 mm", 13},
    {"0.15 mm", 15},  {"0.18 mm", 18},  {"0.20 mm", 20},  {"0.25 mm", 25},  {"0.30 mm", 30},
    {"0.35 mm", 35},  {"0.40 mm", 40},  {"0.50 mm", 50},  {"0.53 mm", 53},  {"0.60 mm", 60},
    {"0.70 mm", 70},  {"0.80 mm", 80},  {"0.90 mm", 90},  {"1.00 mm", 100}, {"1.06 mm", 106},
    {"1.20 mm", 120}, {"1.40 mm", 140}, {"1.58 mm", 158}, {"2.00 mm", 200}, {"2.11 mm", 211},
};

// The characters the CAD system refuses in a layer name, in the order they are reported.
const QString kForbidden = QStringLiteral(" äöüÄÖÜß<>|,;.:#'+*~`´^°!§$%&/()=²³{[]}\\@€\"");

// Only spaces are cut from both ends: "  ab c " gives "ab c", whose inner space EDITCHANGE then
// reports.
QString withoutOuterBlanks(QString text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    qsizetype end = text.size();
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace

WDTAOBJVERWLAYER::WDTAOBJVERWLAYER(QWidget *owner, int id)
    : WDTAOBJVERWLAYER_FRM(owner, id)
{
    // Release 14 knows no line weights and no plot flags of a layer.
    const bool release14 = acad::connection().gcAcadVer.contains(QLatin1String("14"));
    for (const Group &group : mGroups) {
        fillWeights(group.weight);
        if (release14) {
            group.weight->hide();
            group.plot->hide();
        }
    }
    mCHKDUMMY->hide();
    mCHKDUMMY->setEnabled(false);
}

void WDTAOBJVERWLAYER::fillWeights(QComboBox *list)
{
    for (const LineWeight &weight : kLineWeights)
        list->addItem(QString::fromLatin1(weight.text), weight.value);
}

void WDTAOBJVERWLAYER::SHOW()
{
    mGroups[Grenzen].name->setFocus();
}

void WDTAOBJVERWLAYER::loadRecord()
{
    for (const Group &group : mGroups) {
        // A weight the list does not hold selects nothing; the field keeps it.
        const QVariant weight = FieldGet(group.weightField);
        // Example: a field of 25 selects "0.25 mm" at index 8, a field of 7 selects nothing, and a
        // field with no value also clears the selection.
        group.weight->setCurrentIndex(weight.isValid() ? group.weight->findData(weight.toInt()) : -1);
        // The plot box is ticked only for exactly 1.
        group.plot->setChecked(FieldGet(group.plotField).toInt() == 1);
    }
}

void WDTAOBJVERWLAYER::EDITCHANGE(const catalogue::ControlEvent &event)
{
    auto *edit = event.control<QLineEdit>();
    // Events from controls other than line edits end here.
    if (!edit)
        return;
    const auto colour = std::find_if(std::begin(mGroups), std::end(mGroups),
                                     [edit](const Group &g) { return g.colour == edit; });
    // Colour edits are matched first, so a colour edit's text is never checked against the layer
    // name characters.
    if (colour != std::end(mGroups)) {
        storeTypedColour(*edit);
        return;
    }
    const auto group = std::find_if(std::begin(mGroups), std::end(mGroups),
                                    [edit](const Group &g) { return g.name == edit; });
    if (group == std::end(mGroups))
        return;
    // Each kind is reported and removed in turn: a pasted name with several
    // kinds reaches the record clean.
    QString text = withoutOuterBlanks(edit->text());
    bool cleaned = false;
    // Example: "a b;" reports the space, then ";", and leaves "ab"; the reports follow the order
    // of kForbidden, not of the text.
    for (const QChar forbidden : kForbidden) {
        if (!text.contains(forbidden))
            continue;
        kv::ui().messages->show({.owner = this,
                                 .text = QStringLiteral("Das Zeichen '") + forbidden + QStringLiteral("' ist nicht zulässig!"),
                                 .caption = QStringLiteral("Layername"),
                                 .icon = kv::MessageIcon::Warning,
                                 .buttons = kv::MessageButtons::Ok});
        text.remove(forbidden);
        cleaned = true;
    }
    // When nothing forbidden is found, the field is not written here and any outer blanks stay in
    // the edit.
    if (!cleaned)
        return;
    // The edit's object name is the field name, so the cleaned name replaces what the record held.
    FieldPut(edit->objectName(), text);
    edit->setText(text);
    edit->setCursorPosition(int(text.size()));
    edit->setFocus();
}

// A typed colour number goes into the record as the colour dialog's does
// ("  7", " 40"), so that every row reads alike; other text stays as typed.
void WDTAOBJVERWLAYER::storeTypedColour(const QLineEdit &edit)
{
    bool number = false;
    const int colour = edit.text().trimmed().toInt(&number);
    // Examples: " 40 " is stored as colour index 40, while "-3", "1000" and "rot" leave the field
    // as typed.
    if (number && colour >= 0 && colour <= 999)
        putColourIndex(edit.objectName(), colour);
}

void WDTAOBJVERWLAYER::LISTBOXSELECT(const catalogue::ControlEvent &event)
{
    auto *list = event.control<QComboBox>();
    for (const Group &group : mGroups) {
        // A cleared selection (index -1) writes nothing.
        if (group.weight == list && list->currentIndex() >= 0)
            FieldPut(group.weightField, list->currentData().toInt());
    }
}

void WDTAOBJVERWLAYER::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTAOBJVERWLAYER_FRM::BUTTONCLICK(event);
    for (const Group &group : mGroups) {
        // The plot field takes the numbers 1 or 0, which loadRecord reads back with toInt.
        if (event.is(group.plot))
            FieldPut(group.plotField, group.plot->isChecked() ? 1 : 0);
    }
}

// The shared choices; the layer page's colours allow neither VonLayer nor VonBlock.
void WDTAOBJVERWLAYER::chooseGroupLineType(GroupIndex group)
{
    // The line type edit's object name is the field the choice goes into.
    chooseLineType(mGroups[group].lineType, mGroups[group].lineType->objectName());
}

void WDTAOBJVERWLAYER::chooseGroupColour(GroupIndex group)
{
    chooseColour(mGroups[group].colour, mGroups[group].colour->objectName(), false, false);
}

void WDTAOBJVERWLAYER::PBSUCHELTPGRENZEN() { chooseGroupLineType(Grenzen); }
void WDTAOBJVERWLAYER::PBSUCHELTPSW() { chooseGroupLineType(Sw); }
void WDTAOBJVERWLAYER::PBSUCHELTPFARBE() { chooseGroupLineType(Farbe); }
void WDTAOBJVERWLAYER::PBSUCHELTPNEUTRAL() { chooseGroupLineType(Neutral); }

void WDTAOBJVERWLAYER::PBLAYERCLRGRENZEN() { chooseGroupColour(Grenzen); }
void WDTAOBJVERWLAYER::PBLAYERCLRSW() { chooseGroupColour(Sw); }
void WDTAOBJVERWLAYER::PBLAYERCLRFARBE() { chooseGroupColour(Farbe); }
void WDTAOBJVERWLAYER::PBLAYERCLRNEUTRAL() { chooseGroupColour(Neutral); }

void WDTAOBJVERWLAYER::switchGroup(const Group &group, bool enable)
{
    // Runs every second: an unchanged group is not touched (and not redrawn).
    switchHalf(group.controls(), enable);
}

void WDTAOBJVERWLAYER::ENABLEGRENZEN() { switchGroup(mGroups[Grenzen], true); }
void WDTAOBJVERWLAYER::DISABLEGRENZEN() { switchGroup(mGroups[Grenzen], false); }
void WDTAOBJVERWLAYER::ENABLESW() { switchGroup(mGroups[Sw], true); }
void WDTAOBJVERWLAYER::DISABLESW() { switchGroup(mGroups[Sw], false); }
void WDTAOBJVERWLAYER::ENABLEFARBE() { switchGroup(mGroups[Farbe], true); }
void WDTAOBJVERWLAYER::DISABLEFARBE() { switchGroup(mGroups[Farbe], false); }
void WDTAOBJVERWLAYER::ENABLENEUTRAL() { switchGroup(mGroups[Neutral], true); }
void WDTAOBJVERWLAYER::DISABLENEUTRAL() { switchGroup(mGroups[Neutral], false); }

void WDTAOBJVERWLAYER::CHKCONTROLS()
{
    const catalogue::ObjectWindowState *window = state();
    // Without a window state, the page acts as it does for NTOPO 99.
    const int kind = window ? window->NTOPO() : 99;
    switch (kind) {
    case 0:
    case 99:
        DISABLECONTROLS();
        break;
    case 1: {
        // For an area, the Sw and Farbe groups are each usable only while none of their three
        // flags is set.
        const bool sw = !(window->LSWKO() || window->LSWUM() || window->LSWNEUTRAL());
        const bool colour = !(window->LFARBKO() || window->LFARBUM() || window->LFARBNEUTRAL());
        // Neutral is off only when there is no symbol and either both groups are "UM" or neither
        // is neutral. Example: LNOSYMBOL with LSWUM alone and LSWNEUTRAL set keeps it on.
        const bool neutral = !(window->LNOSYMBOL()
                               && ((window->LSWUM() && window->LFARBUM())
                                   || (!window->LSWNEUTRAL() && !window->LFARBNEUTRAL())));
        switchGroup(mGroups[Sw], sw);
        switchGroup(mGroups[Farbe], colour);
        switchGroup(mGroups[Neutral], neutral);
        ENABLEGRENZEN();
        break;
    }
    case 2:
        switch (window->LINIENTYP()) {
        case 1: // MARKI
        case 3: // MARKI3
            DISABLESW();
            DISABLEFARBE();
            DISABLEGRENZEN();
            break;
        case 2: // MARKI2
            DISABLESW();
            ENABLEFARBE();
            DISABLEGRENZEN();
            break;
        case 5: // MARKI9
            DISABLESW();
            ENABLEFARBE();
            ENABLEGRENZEN();
            break;
        case 4: // MARKI6
            DISABLESW();
            DISABLEFARBE();
            ENABLEGRENZEN();
            break;
        default: // the black-and-white and colour groups stay as they are
            DISABLEGRENZEN();
            break;
        }
        // Every line type leaves the Neutral group usable.
        ENABLENEUTRAL();
        break;
    case 3:
        DISABLESW();
        DISABLEFARBE();
        ENABLENEUTRAL();
        DISABLEGRENZEN();
        break;
    // Any other NTOPO value leaves every group as it is.
    default:
        break;
    }
}
