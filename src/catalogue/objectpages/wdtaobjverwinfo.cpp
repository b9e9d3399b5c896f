#include "catalogue/objectpages/wdtaobjverwinfo.h"

#include "catalogue/pages/findsupportfile.h"
#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/services/designationtable.h"

#include "frame/kv/storabletext.h"
#include "tables/fieldwidth.h"

#include "acad/wdlgdwgchoice.h"

#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "platform/error/error.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"
#include "xbase/fieldvalue.h"
#include "xbase/table.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace field = catalogue::field;

WDTAOBJVERWINFO::WDTAOBJVERWINFO(QWidget *owner, int id)
    : WDTAOBJVERWINFO_FRM(owner, id)
{
    mCHKDUMMY->setEnabled(false);
    mCHKDUMMY->hide();
    for (QWidget *description : {static_cast<QWidget *>(mTXT5), static_cast<QWidget *>(mTXT6),
                                 static_cast<QWidget *>(mFTINFO), static_cast<QWidget *>(mBESCHR)})
        description->hide();
    showBlockName();
    // Without the control the page shows no preview; nothing to tell the user.
    mOCXPREVIEW->CreateControl(cadcontrols::kThumbnailProgId);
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
    mSLEBLOCK->setText(xbase::withoutTrailingBlanks(FieldGet(field::LEGBLOCK).toString()));
}

void WDTAOBJVERWINFO::BUTTONCLICK(QAbstractButton *button)
{
    WDTAOBJVERWINFO_FRM::BUTTONCLICK(button);
    if (button == mCHKBLOCK) {
        const bool block = mCHKBLOCK->isChecked();
        FieldPut(field::LEGPUTBLK, block ? QStringLiteral("1") : QStringLiteral("0"));
        mSLEBLOCK->setEnabled(block);
        mPBBLOCK->setEnabled(block);
    } else if (button == mCHKSATZUNG) {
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
    QPointer<WDLGDWGCHOICE> dialog = new WDLGDWGCHOICE(this, supportPath());
    dialog->Show();
    if (!dialog)
        return; // the page went with its window while the dialog ran
    const QString name = dialog->DWG();
    delete dialog;
    if (name.trimmed().isEmpty() || refusesBlockName(name))
        return;
    mSLEBLOCK->setText(name);
    FieldPut(field::LEGBLOCK, name);
    SHOWVORANSICHT();
}

// The table would cut a longer name and store a character outside its code
// page as "?": the legend would name a block that does not exist. Such a
// drawing is refused and the block stays.
bool WDTAOBJVERWINFO::refusesBlockName(const QString &name)
{
    const xbase::Table *table = tableServer();
    if (!table)
        return false;
    QString why = kv::unstorableText(QStringLiteral("Block"), name, table->codePage());
    if (const std::optional<tables::FieldOverflow> overflow = tables::fieldOverflow(*table, field::LEGBLOCK, name))
        why = QStringLiteral("Der Blockname %1 ist zu lang: %2.").arg(name, tables::fieldOverflowText(*overflow));
    if (why.isEmpty())
        return false;
    kv::ui().messages->show({.owner = this,
                             .text = why + QStringLiteral("\r\nDer Block bleibt, wie er ist."),
                             .caption = QStringLiteral("Objektverwaltung"),
                             .icon = kv::MessageIcon::Warning});
    return true;
}

void WDTAOBJVERWINFO::SHOWVORANSICHT()
{
    const QString name = mSLEBLOCK->text().trimmed();
    const QString drawing = name + QStringLiteral(".DWG");
    // No folder holds it: the root of the current drive is looked at.
    const QString file = FINDSUPPORTFILE(supportPath(), drawing, QStringLiteral("DWG")) + u'\\' + drawing;
    if (winpath::Environment::instance().isFile(file)) {
        preview(file);
        mSLEBLOCK->setFocus();
    } else {
        preview({});
    }
}

void WDTAOBJVERWINFO::preview(const QString &file)
{
    cadcontrols::DwgThumbnailWidget *control = thumbnail();
    if (!control || (!file.isEmpty() && file == mUnreadable))
        return;
    mUnreadable.clear();
    try {
        control->DwgFileName(file);
    } catch (const kv::Error &) {
        // The application's error handler has told the user.
        mUnreadable = file;
        control->DwgFileName(QString());
    }
}

cadcontrols::DwgThumbnailWidget *WDTAOBJVERWINFO::thumbnail() const
{
    return mOCXPREVIEW->control<cadcontrols::DwgThumbnailWidget>();
}

QStringList WDTAOBJVERWINFO::supportPath() const
{
    return state() ? state()->SUPPORTPATH() : QStringList();
}
