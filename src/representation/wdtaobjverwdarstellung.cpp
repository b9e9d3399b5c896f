/*
 * Drives the area-representation page. It keeps the MODE code split into its black-and-white and
 * colour parts, shows one picture per side for the chosen variant, and writes choices back. The
 * constructor and loadRecord read MODE and set the groups, neutral boxes and pictures. BUTTONCLICK
 * recombines the code, updates the clicked side's picture, window flag and neutral-box enabling,
 * and writes MODE. The code list and the picture list are built in the same order, so one position
 * from 1 indexes both.
 */
#include "representation/wdtaobjverwdarstellung.h"

#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/services/designationtable.h"

#include "representation/pictureplace.h"

#include "frame/resources/pictures.h"
#include "settings/isenabled.h"

#include "xbase/table.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QRadioButton>

namespace field = catalogue::field;

namespace {

// The kind of designation the page serves.
constexpr int kArea = 1;

// The variants in the order of the code list, each with its picture; "KO"
// has the grey rectangle.
struct Variant
{
    const char16_t *code;
    const char16_t *picture;
};

constexpr Variant kVariants[] = {
    {u"FL", u"BMPOVDARSTFLFUELL"},   {u"HA", u"BMPOVDARSTFLSCHRAFF"},  {u"HF", u"BMPOVDARSTFL_HF"},
    {u"RS", u"BMPOVDARSTFLBLOCK"},   {u"PO", u"BMPOVDARSTFLVPOLY"},    {u"BS", u"BMPOVDARSTFLBRSCHM"},
    {u"US", u"BMPOVDARSTFLBRUMSIG"}, {u"UM", u"BMPOVDARSTFLBRUMGRENZ"}, {u"PS", u"BMPOVDARSTFLBRRSPOLY"},
    {u"KO", nullptr}};

// What a code of an unknown variant shows: "Randsignatur mit Polylinienabschnitten".
constexpr int kNoVariantPicture = 9;

// The record's value of a neutral field as the box shows it: only "1" ticks it.
bool neutral(const QString &value)
{
    // Example: " 1 " ticks the box; "0", an empty value or "11" do not.
    return value.trimmed() == u"1";
}

// A variant whose elements never go onto the neutral layer.
bool withoutNeutralLayer(const QString &code)
{
    return code == u"UM" || code == u"HF";
}

} // namespace

WDTAOBJVERWDARSTELLUNG::WDTAOBJVERWDARSTELLUNG(QWidget *owner, int id)
    : WDTAOBJVERWDARSTELLUNG_FRM(owner, id)
{
    // readMode runs first because the field display and both pictures take their values from the
    // parts it reads.
    readMode();
    const QList<QWidget *> hiddenControls{mFTDB, mFTRB, mSw.none, mColour.none};
    for (QWidget *hidden : hiddenControls) {
        // Each hidden control is also disabled.
        hidden->hide();
        hidden->setEnabled(false);
    }
    mFTDB->setText(mMode);

    mGrey = QBrush(QColor(192, 192, 192));
    // Codes and pictures are appended in pairs, so position i of one matches position i of the
    // other. "KO" gets an empty pixmap and is painted as a fill instead.
    for (const Variant &variant : kVariants) {
        mCodes.append(QString::fromUtf16(variant.code));
        mPictures.append(variant.picture ? frame::Pictures::bitmap(QString::fromUtf16(variant.picture)) : QPixmap());
    }
    // An unknown or blank code, such as the "  " of an empty black-and-white part, has position 0
    // and shows picture 9.
    SHOWBMP(u"SW", codePosition(mModeSw));
    SHOWBMP(u"F", codePosition(mModeColour));
}

QString WDTAOBJVERWDARSTELLUNG::fieldText(QStringView name) const
{
    const xbase::Table *table = tableServer();
    // A field position of 0 or less is taken as the table lacking the field.
    return serverInUse() && table->fieldPos(name) > 0 ? table->valueTrimmed(name).toString() : QString();
}

void WDTAOBJVERWDARSTELLUNG::readMode()
{
    // Trailing blanks are the field's padding, leading ones an empty b/w code.
    mMode = fieldText(field::MODE);
    // Example: "HA_FL" gives "HA" and "FL". A MODE of fewer than 5 characters gives a shorter
    // colour part, or an empty one when mid starts past the end.
    mModeSw = mMode.mid(0, 2);
    mModeColour = mMode.mid(3, 2);
}

void WDTAOBJVERWDARSTELLUNG::loadRecord()
{
    readMode();
    RBGSW(mModeSw);
    RBGFARBE(mModeColour);
    mFTDB->setText(mMode);
    CHKNEUTRAL_SW(neutral(fieldText(field::DARST_N_SW)));
    CHKNEUTRAL_F(neutral(fieldText(field::DARST_N_F)));
    SHOWBMP(u"SW", codePosition(mModeSw));
    SHOWBMP(u"F", codePosition(mModeColour));
}

void WDTAOBJVERWDARSTELLUNG::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTAOBJVERWDARSTELLUNG_FRM::BUTTONCLICK(event);
    catalogue::ObjectWindowState *window = state();
    // The base handler has already run; while the window is BUSY nothing is combined or written.
    if (!window || window->BUSY())
        return;
    mModeSw = RBGSW();
    mModeColour = RBGFARBE();
    // A group with no button pressed keeps its two characters, so that the
    // other code stays where the window reads it.
    mMode = (mModeSw.isEmpty() ? QStringLiteral("  ") : mModeSw) + u'_'
            + (mModeColour.isEmpty() ? QStringLiteral("  ") : mModeColour);
    mFTRB->setText(mMode);

    const QObject *control = event.Control();
    // A non-empty code from a group's codeOf marks the click as one of that group's buttons; the
    // neutral boxes are checked only after both groups.
    if (const QString code = mSw.codeOf(control); !code.isEmpty()) {
        SHOWBMP(u"SW", codePosition(code));
        window->setSwVariant(code);
        // "UM" and "HF" disable that side's neutral box at once, without changing its field.
        mSw.neutral->setEnabled(!withoutNeutralLayer(code));
    } else if (const QString code = mColour.codeOf(control); !code.isEmpty()) {
        SHOWBMP(u"F", codePosition(code));
        window->setColourVariant(code);
        mColour.neutral->setEnabled(!withoutNeutralLayer(code));
    } else if (control == mSw.neutral) {
        // The field gets "1" or "0" and the window is told the new state, so both agree.
        putField(field::DARST_N_SW, mSw.neutral->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        window->LSWNEUTRAL(mSw.neutral->isChecked());
    } else if (control == mColour.neutral) {
        putField(field::DARST_N_F, mColour.neutral->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        window->LFARBNEUTRAL(mColour.neutral->isChecked());
    }
    // MODE is written after every handled click, including a neutral-box click, from the codes the
    // groups hold at that moment.
    putField(field::MODE, mMode);
}

void WDTAOBJVERWDARSTELLUNG::putField(QStringView name, const QString &value)
{
    if (serverInUse() && tableServer()->fieldPos(name) > 0)
        FieldPut(name, value);
}

void WDTAOBJVERWDARSTELLUNG::CHKCONTROLS()
{
    const catalogue::ObjectWindowState *window = state();
    // Anything other than an area designation, or no window at all, disables the whole page.
    if (!window || window->NTOPO() != kArea) {
        DISABLECONTROLS();
        return;
    }
    ENABLECONTROLS();
    // Here a box can only be turned off; whether it is on is left to ENABLECONTROLS above.
    if (withoutNeutralLayer(RBGSW()) && ISENABLED(mSw.neutral))
        mSw.neutral->setEnabled(false);
    if (withoutNeutralLayer(RBGFARBE()) && ISENABLED(mColour.neutral))
        mColour.neutral->setEnabled(false);
}

int WDTAOBJVERWDARSTELLUNG::codePosition(const QString &code) const
{
    for (qsizetype i = 0; i < mCodes.size(); ++i) {
        // A prefix match: an empty code finds "FL" at 1, and "H" would find "HA" at 2 before "HF".
        if (mCodes.at(i).startsWith(code))
            return int(i) + 1;
    }
    return 0;
}

void WDTAOBJVERWDARSTELLUNG::SHOWBMP(QStringView side, int index)
{
    // A position outside 1 to the number of pictures changes nothing, neither the place nor the
    // remembered position. After DESTROY the list is empty, so every call returns here.
    const int shown = index == 0 ? kNoVariantPicture : index;
    if (shown < 1 || shown > mPictures.size())
        return;
    representation::PicturePlace *place = side == u"F" ? mColour.picture : mSw.picture;
    (side == u"F" ? mShownColour : mShownSw) = shown;
    // "KO" has no bitmap; its place is filled with the grey brush.
    if (mCodes.at(shown - 1) == u"KO")
        place->showFill(mGrey);
    else
        place->showPicture(mPictures.at(shown - 1));
}

int WDTAOBJVERWDARSTELLUNG::shownPicture(QStringView side) const
{
    return side == u"F" ? mShownColour : mShownSw;
}

void WDTAOBJVERWDARSTELLUNG::DESTROY()
{
    // The places are cleared first, so they no longer show the pixmaps about to be released.
    mSw.picture->clear();
    mColour.picture->clear();
    mPictures.clear();
    mCodes.clear();
    mGrey = QBrush();
    WDTAOBJVERWDARSTELLUNG_FRM::DESTROY();
}
