#include "representation/wdtaobjverwdarstellungbs.h"

#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/services/designationtable.h"

#include "acad/embeddwgthumbnail.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

namespace field = catalogue::field;

// The kind of designation the page serves.
constexpr int kArea = 1;

} // namespace

WDTAOBJVERWDARSTELLUNGBS::WDTAOBJVERWDARSTELLUNGBS(QWidget *owner, int id)
    : WDTAOBJVERWDARSTELLUNGBS_FRM(owner, id)
{
    mCHKDUMMY->setEnabled(false);
    mCHKDUMMY->hide();
    if (acad::embedDwgThumbnail(*mSw.thumbnail, this).firstAttempt) {
        mColour.thumbnail->CreateControl(cadcontrols::kThumbnailProgId);
    } else {
        // Whether the second attempt came through or not: no control in the
        // colour site, both off until their halves come on.
        mSw.thumbnail->setEnabled(false);
        mColour.thumbnail->setEnabled(false);
    }
    mSwPreview.emplace(mSw.thumbnail, false);
    mColourPreview.emplace(mColour.thumbnail, false);
}

void WDTAOBJVERWDARSTELLUNGBS::DESTROY()
{
    for (const Half *half : {&mSw, &mColour})
        delete half->thumbnail->control();
    mSwPreview.reset();
    mColourPreview.reset();
    WDTAOBJVERWDARSTELLUNGBS_FRM::DESTROY();
}

void WDTAOBJVERWDARSTELLUNGBS::loadRecord()
{
    SHOWVORANSICHT(u"SW");
    SHOWVORANSICHT(u"F");
}

void WDTAOBJVERWDARSTELLUNGBS::CHKCONTROLS()
{
    const catalogue::ObjectWindowState *window = state();
    const int kind = window ? window->NTOPO() : 99;
    if (kind == 99) {
        DISABLECONTROLS();
        return;
    }
    switchHalf(mSw.controls(), kind == kArea && window->LSWBS());
    switchHalf(mColour.controls(), kind == kArea && window->LFARBBS());
}

void WDTAOBJVERWDARSTELLUNGBS::SHOWVORANSICHT(QStringView half)
{
    const bool colour = half == u"F";
    std::optional<catalogue::DrawingPreview> &preview = colour ? mColourPreview : mSwPreview;
    if (preview)
        preview->showBlock(supportPath(), (colour ? mColour : mSw).block->text());
}

void WDTAOBJVERWDARSTELLUNGBS::PBSUCHESW()
{
    chooseHalfBlock(u"SW");
}

void WDTAOBJVERWDARSTELLUNGBS::PBSUCHEF()
{
    chooseHalfBlock(u"F");
}

void WDTAOBJVERWDARSTELLUNGBS::chooseHalfBlock(QStringView half)
{
    const bool colour = half == u"F";
    QLineEdit *block = (colour ? mColour : mSw).block;
    if (!chooseBlock(block, colour ? field::RS_BLK_F : field::RS_BLK))
        return;
    SHOWVORANSICHT(half);
    // Only the user's own choice moves the focus, into the block just chosen:
    // a record load leaves it where it is, so that keys meant for the tree
    // never reach a block name.
    block->setFocus();
}

void WDTAOBJVERWDARSTELLUNGBS::PBSUCHELTP_SW()
{
    chooseLineType(mSw.lineType, field::BS_LIN_SW);
}

void WDTAOBJVERWDARSTELLUNGBS::PBSUCHELTP_F()
{
    chooseLineType(mColour.lineType, field::BS_LIN_F);
}
