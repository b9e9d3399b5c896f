/*
 * Keeps the type page's controls and its flag fields in step. loadRecord shows the four flag
 * fields in the check boxes, and BUTTONCLICK writes them back and passes a type choice on to the
 * window state. CHKCONTROLS, run on the state refresh, switches the controls by NTOPO and by the
 * type shown. The area boxes are usable only for an area, and the command edit only while its box
 * is ticked. Writing MODE runs under an error handler that throws, so a failing write is caught on
 * the spot.
 */
#include "catalogue/objectpages/wdtaobjverwart.h"

#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/services/designationtable.h"

#include "settings/isenabled.h"

#include "platform/error/errorhandler.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace field = catalogue::field;

namespace {

// The symbol page, which the symbol box tells of LNOSYMBOL.
constexpr int kSymbolPage = 4;

// The kind of designation the group shows for an area.
constexpr int kArea = 1;

// Switches a control only when its state differs: the check runs every second.
void switchWhereDiffers(QWidget *control, bool enable)
{
    if (ISENABLED(control) != enable)
        control->setEnabled(enable);
}

} // namespace

void OVERROR(const kv::Error &error)
{
    // Throwing hands the error to the catch in putDefaultMode, whose guard scope installs this
    // handler.
    throw error;
}

WDTAOBJVERWART::WDTAOBJVERWART(QWidget *owner, int id)
    : WDTAOBJVERWART_FRM(owner, id)
{
    mCHKUEBERLAGERUNG->setChecked(FieldGet(field::UEBERL).toString() == u"1");
    // The command label and edit are set to match the command box as the page starts.
    CHKCMDCONTROLS();
}

QVariant WDTAOBJVERWART::NOTIFY(int code, const QVariant &description)
{
    switch (code) {
    case catalogue::kRecordChanged:
        // A record change while the server is not in use is dropped; otherwise it goes on to the
        // base page.
        if (!serverInUse())
            return {};
        break;
    case catalogue::kStateRefresh:
        CHKCONTROLS();
        return true;
    default:
        break;
    }
    return WDTAOBJVERWART_FRM::NOTIFY(code, description);
}

// Each box shows exactly whether its field is "1": a box ticked on one record
// is cleared on the next that lacks the flag.
void WDTAOBJVERWART::loadRecord()
{
    mCHKSYMB->setChecked(FieldGet(field::MITSYMB).toString() == u"1");
    mCHKINSEL->setChecked(FieldGet(field::INSEL_KENN).toString() == u"1");
    mCHKUEBERLAGERUNG->setChecked(FieldGet(field::UEBERL).toString() == u"1");
    mCHKBEFEHL->setChecked(FieldGet(field::OBJBEF).toString() == u"1");
    // Example: FLAECHE is 1 but the line button is shown, which gives false, so both area boxes
    // are disabled although the record says area.
    const bool area = FieldGet(field::FLAECHE).toInt() == kArea && typeShown() == kArea;
    mCHKSYMB->setEnabled(area);
    mCHKINSEL->setEnabled(area);
}

int WDTAOBJVERWART::typeShown() const
{
    return mFLAECHE->checkedId();
}

void WDTAOBJVERWART::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTAOBJVERWART_FRM::BUTTONCLICK(event);
    const QObject *button = event.Control();
    catalogue::ObjectWindowState *window = state();
    if (button == mCHKSYMB) {
        putFlag(field::MITSYMB, mCHKSYMB);
        if (window) {
            // LNOSYMBOL is the inverse of the box, so a ticked symbol box sets it false; the
            // symbol page is then told to recheck.
            window->LNOSYMBOL(!mCHKSYMB->isChecked());
            if (catalogue::CataloguePage *symbols = window->page(kSymbolPage))
                symbols->NOTIFY(catalogue::kRecheck);
        }
    } else if (button == mCHKINSEL) {
        putFlag(field::INSEL_KENN, mCHKINSEL);
    } else if (button == mCHKUEBERLAGERUNG) {
        putFlag(field::UEBERL, mCHKUEBERLAGERUNG);
    } else if (button == mCHKBEFEHL) {
        putFlag(field::OBJBEF, mCHKBEFEHL);
        CHKCMDCONTROLS();
    } else if (button == mRDBFLAECHE) {
        // The two area boxes are always switched together, so the symbol box's state stands for
        // both.
        if (!ISENABLED(mCHKSYMB)) {
            mCHKSYMB->setEnabled(true);
            mCHKINSEL->setEnabled(true);
        }
        if (window)
            window->NTOPO(1);
        putDefaultMode(QStringLiteral("HA_FL"));
    } else if (button == mRDBLINIE) {
        if (window)
            window->NTOPO(2);
        // Line and point turn the area boxes off; the overlay box is left to CHKCONTROLS.
        enableAreaBoxes(false);
        putDefaultMode(QStringLiteral("MARKI"));
    } else if (button == mRDBPUNKT) {
        if (window)
            window->NTOPO(3);
        enableAreaBoxes(false);
        putDefaultMode(QStringLiteral("PUNKT"));
    }
}

void WDTAOBJVERWART::putFlag(QStringView name, const QCheckBox *box)
{
    FieldPut(name, box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void WDTAOBJVERWART::putDefaultMode(const QString &mode)
{
    // While the guard lives, an error in the write goes to OVERROR, which throws; a table without
    // MODE thus ends in the empty catch below rather than further up.
    const kv::ErrorHandlerScope guard(OVERROR);
    try {
        FieldPut(field::MODE, mode);
    } catch (const kv::Error &) {
        // A table without MODE: the type is set all the same.
    }
}

void WDTAOBJVERWART::enableAreaBoxes(bool enable)
{
    switchWhereDiffers(mCHKSYMB, enable);
    switchWhereDiffers(mCHKINSEL, enable);
}

void WDTAOBJVERWART::CHKCONTROLS()
{
    // Without a window state, or with NTOPO 99, every control is disabled and the type is not
    // looked at.
    if (!state() || state()->NTOPO() == 99) {
        DISABLECONTROLS();
        return;
    }
    ENABLECONTROLS();
    // With no type button checked, typeShown is -1, so area is false and the area and overlay
    // boxes are off.
    const bool area = typeShown() == kArea;
    enableAreaBoxes(area);
    switchWhereDiffers(mCHKUEBERLAGERUNG, area);
    CHKCMDCONTROLS();
}

void WDTAOBJVERWART::CHKCMDCONTROLS()
{
    const bool command = mCHKBEFEHL->isChecked();
    mFTBEFEHL->setEnabled(command);
    mBEFEHL->setEnabled(command);
}
