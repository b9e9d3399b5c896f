/*
 * Drives the legend and balance page. The two legend boxes show and write LEGPUTSATZ and LEGPUTBLK
 * and switch their dependent controls. The block edit shows LEGBLOCK, and the drawing preview
 * shows that block's drawing. CHKCONTROLS follows the window state, and loadRecord reruns all of
 * this for each record.
 */
#include "catalogue/objectpages/wdtaobjverwinfo.h"

#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/services/designationtable.h"

#include "platform/cadcontrols/controlsite.h"
#include "xbase/fieldvalue.h"
#include "xbase/table.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace field = catalogue::field;

WDTAOBJVERWINFO::WDTAOBJVERWINFO(QWidget *owner, int id)
    : WDTAOBJVERWINFO_FRM(owner, id)
    , mPreview(mOCXPREVIEW)
{
    // The dummy box is disabled as well as hidden, so it can never be ticked.
    mCHKDUMMY->setEnabled(false);
    mCHKDUMMY->hide();
    for (QWidget *description : {static_cast<QWidget *>(mTXT5), static_cast<QWidget *>(mTXT6),
                                 static_cast<QWidget *>(mFTINFO), static_cast<QWidget *>(mBESCHR)})
        description->hide();
    // The block name is shown before the preview, which reads the name from the block edit.
    showBlockName();
    TOGGLECONTROLS();
    SHOWVORANSICHT();
}

void WDTAOBJVERWINFO::SHOW()
{
    mRECHT->setFocus();
}

// The preview follows the block the edit showed before and then the record's.
void WDTAOBJVERWINFO::loadRecord()
{
    TOGGLECONTROLS();
    CHKCONTROLS();
    SHOWVORANSICHT();
    showBlockName();
    SHOWVORANSICHT();
}

void WDTAOBJVERWINFO::showBlockName()
{
    // LEGBLOCK may hold trailing blanks; the edit shows the name without them.
    mSLEBLOCK->setText(xbase::withoutTrailingBlanks(FieldGet(field::LEGBLOCK).toString()));
}

void WDTAOBJVERWINFO::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTAOBJVERWINFO_FRM::BUTTONCLICK(event);
    // The base handling runs first; after it, only the two legend boxes are handled here.
    if (event.is(mCHKBLOCK)) {
        const bool block = mCHKBLOCK->isChecked();
        FieldPut(field::LEGPUTBLK, block ? QStringLiteral("1") : QStringLiteral("0"));
        mSLEBLOCK->setEnabled(block);
        mPBBLOCK->setEnabled(block);
    } else if (event.is(mCHKSATZUNG)) {
        const bool statute = mCHKSATZUNG->isChecked();
        FieldPut(field::LEGPUTSATZ, statute ? QStringLiteral("1") : QStringLiteral("0"));
        mLEGSATZUNG->setEnabled(statute);
    }
}

void WDTAOBJVERWINFO::TOGGLECONTROLS()
{
    const bool statute = FieldGet(field::LEGPUTSATZ).toString() == u"1";
    mCHKSATZUNG->setChecked(statute);
    mLEGSATZUNG->setEnabled(statute);
    const bool block = FieldGet(field::LEGPUTBLK).toString() == u"1";
    mCHKBLOCK->setChecked(block);
    mSLEBLOCK->setEnabled(block);
    mPBBLOCK->setEnabled(block);
}

void WDTAOBJVERWINFO::CHKCONTROLS()
{
    if (!state() || state()->NTOPO() == 99) {
        DISABLECONTROLS();
        return;
    }
    // Enables only: what the boxes switched off stays off until they are ticked.
    for (QWidget *control : std::initializer_list<QWidget *>{mTXTRECHT, mTXTRECHT2, mRECHT, mRECHT2, mCHKSATZUNG})
        control->setEnabled(true);
    if (mCHKSATZUNG->isChecked())
        mLEGSATZUNG->setEnabled(true);
    mCHKBLOCK->setEnabled(true);
    if (mCHKBLOCK->isChecked()) {
        for (QWidget *control : std::initializer_list<QWidget *>{mSLEBLOCK, mPBBLOCK, mOCXPREVIEW})
            control->setEnabled(true);
    }
    for (QWidget *control :
         std::initializer_list<QWidget *>{mFTWERTE, mFTWERT1, mFTWERT2, mFTWERT3, mWERT1, mWERT2, mWERT3})
        control->setEnabled(true);
}

void WDTAOBJVERWINFO::PBBLOCK()
{
    if (chooseBlock(mSLEBLOCK, field::LEGBLOCK))
        SHOWVORANSICHT();
}

void WDTAOBJVERWINFO::SHOWVORANSICHT()
{
    // The name is trimmed before the lookup; when a drawing is shown, the block edit takes the
    // focus.
    if (mPreview.showBlock(supportPath(), mSLEBLOCK->text().trimmed()))
        mSLEBLOCK->setFocus();
}

cadcontrols::DwgThumbnailWidget *WDTAOBJVERWINFO::thumbnail() const
{
    return mPreview.thumbnail();
}
