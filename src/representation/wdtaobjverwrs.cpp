/*
 * Drives the edge-signature page over its generated form. CHKCONTROLS decides from the owner's
 * state which half is active, CHKRADIO reads each half's corner treatment from the record into the
 * picture buttons, and CHKECKCONTROLS switches the corner element from the active flags and the
 * pressed button. A click on a picture button or rotate box writes the fields first and then
 * reruns CHKRADIO and CHKECKCONTROLS, so the buttons show what was just written. mSwActive and
 * mColourActive are shared by all three checks and stay false until CHKCONTROLS first runs.
 */
#include "representation/wdtaobjverwrs.h"

#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/services/designationtable.h"

#include "gui/buttongroupvalue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace {

namespace field = catalogue::field;

// The kinds of designation the page serves.
constexpr int kArea = 1;
constexpr int kLine = 2;

// The group values of the corner treatments, the picture buttons' ids.
constexpr int kClosed = 1;
constexpr int kWithCorner = 2;
constexpr int kWithoutCorner = 3;

// The fields of a half: contour closed, corner element, rotation, corner block.
struct HalfFields
{
    QStringView contour;
    QStringView corner;
    QStringView rotation;
    QStringView cornerBlock;
};

constexpr HalfFields kSwFields{field::RS_ABST0, field::RSNB1ECKE, field::RSECKDREH, field::RS_EBLK_SW};
constexpr HalfFields kColourFields{field::RS_ABST0_F, field::RSNB1ECKEF, field::RSECKDREHF, field::RS_EBLK_F};

const HalfFields &fieldsOf(bool colour)
{
    return colour ? kColourFields : kSwFields;
}

// What the treatment of a group value writes: the contour's flag and the corner element.
struct Treatment
{
    QStringView contour;
    int corner;
};
// Indexed by button id minus one: closed writes "T" with corner 0, with corner writes "F" and 1,
// without writes "F" and 0; reading back, "T" means closed whatever the corner holds.
constexpr Treatment kTreatments[] = {{u"T", 0}, {u"F", 1}, {u"F", 0}};

} // namespace

WDTAOBJVERWRS::WDTAOBJVERWRS(QWidget *owner, int id)
    : WDTAOBJVERWRS_FRM(owner, id)
{
    mCHKDUMMY->setEnabled(false);
    mCHKDUMMY->hide();
    // Both run before any CHKCONTROLS, so with both halves still inactive the minimum spacing and
    // the corner elements start off.
    CHKRADIO();
    CHKECKCONTROLS();
}

void WDTAOBJVERWRS::SHOW()
{
    mSw.block->setFocus();
}

void WDTAOBJVERWRS::loadRecord()
{
    CHKRADIO();
    if (!serverInUse())
        return;
    // Only "T" checks a rotate box; a blank or any other value leaves it unchecked.
    mSw.rotate->setChecked(FieldGet(field::RSECKDREH).toString() == u"T");
    mColour.rotate->setChecked(FieldGet(field::RSECKDREHF).toString() == u"T");
}

void WDTAOBJVERWRS::CHKCONTROLS()
{
    const catalogue::ObjectWindowState *window = state();
    const int kind = window ? window->NTOPO() : 99;
    // A null state gives kind 99, and the && keeps window from being read then; a line can only
    // ever activate the black-and-white half.
    mSwActive = (kind == kArea && (window->LSWRS() || window->LSWUS() || window->LSWBS()))
                || (kind == kLine && window->LSWRS());
    setHalf(mSw, mSwActive);
    CHKECKCONTROLS();
    mColourActive = kind == kArea && (window->LFARBRS() || window->LFARBUS() || window->LFARBBS());
    setHalf(mColour, mColourActive);
    CHKECKCONTROLS();
}

void WDTAOBJVERWRS::setHalf(Half &half, bool active)
{
    if (!active) {
        setControlsEnabled(half.controls(), false);
        return;
    }
    setControlsEnabled(half.mainSet(), true);
    // The minimum spacing comes with the half for a closed contour, not only on the next record.
    setControlsEnabled(half.minimumSet(), kv::buttonGroupValue(half.group) == kClosed);
}

void WDTAOBJVERWRS::CHKECKCONTROLS()
{
    setControlsEnabled(mSw.cornerSet(), mSwActive && kv::buttonGroupValue(mSw.group) == kWithCorner);
    setControlsEnabled(mColour.cornerSet(), mColourActive && kv::buttonGroupValue(mColour.group) == kWithCorner);
}

void WDTAOBJVERWRS::CHKRADIO()
{
    showTreatment(mSw, false);
    showTreatment(mColour, true);
}

void WDTAOBJVERWRS::showTreatment(Half &half, bool colour)
{
    // Without a record there is nothing to show: the buttons stay as they are.
    if (!serverInUse())
        return;
    const HalfFields &fields = fieldsOf(colour);
    const QString contour = FieldGet(fields.contour).toString();
    const double corner = FieldGet(fields.corner).toDouble();
    // Stays 0 when the record fits no row, for example "F" with corner 2, so no treatment is
    // pressed and the minimum spacing stays off.
    int value = 0;
    if (contour == u"T")
        value = kClosed;
    else if (contour == u"F" && corner == 1)
        value = kWithCorner;
    else if (contour == u"F" && corner == 0)
        value = kWithoutCorner;
    kv::setButtonGroupValue(half.group, value);
    const bool active = colour ? mColourActive : mSwActive;
    setControlsEnabled(half.minimumSet(), active && value == kClosed);
}

void WDTAOBJVERWRS::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    // The base handler may open a chooser during which the page can be deleted; the guarded
    // pointer tells whether it still exists before any member is touched.
    const QPointer<WDTAOBJVERWRS> self(this);
    WDTAOBJVERWRS_FRM::BUTTONCLICK(event);
    if (!self || !serverInUse())
        return; // went with its owner while a chooser was open
    for (const bool colour : {false, true}) {
        Half &half = colour ? mColour : mSw;
        const HalfFields &fields = fieldsOf(colour);
        // treatments holds the buttons in id order, so i indexes kTreatments directly.
        for (int i = 0; i < half.treatments.size(); ++i) {
            if (event.is(half.treatments.at(i))) {
                FieldPut(fields.contour, kTreatments[i].contour.toString());
                FieldPut(fields.corner, kTreatments[i].corner);
            }
        }
        if (event.is(half.rotate))
            FieldPut(fields.rotation, half.rotate->isChecked() ? QStringLiteral("T") : QStringLiteral(" "));
    }
    CHKRADIO();
    CHKECKCONTROLS();
}

void WDTAOBJVERWRS::PBSUCHEDWGSW()
{
    chooseBlock(mSw.block, field::RS_BLK);
}

void WDTAOBJVERWRS::PBSUCHEDWGF()
{
    chooseBlock(mColour.block, field::RS_BLK_F);
}

void WDTAOBJVERWRS::PBSUCHEEBLKSW()
{
    chooseBlock(mSw.cornerBlock, field::RS_EBLK_SW);
}

void WDTAOBJVERWRS::PBSUCHEEBLKF()
{
    chooseBlock(mColour.cornerBlock, field::RS_EBLK_F);
}

void WDTAOBJVERWRS::PBNEHMEEBLKSW()
{
    takeOver(mSw, false);
}

void WDTAOBJVERWRS::PBNEHMEEBLKF()
{
    takeOver(mColour, true);
}

void WDTAOBJVERWRS::takeOver(Half &half, bool colour)
{
    const QString block = half.block->text();
    half.cornerBlock->setText(block);
    FieldPut(fieldsOf(colour).cornerBlock, block);
}
