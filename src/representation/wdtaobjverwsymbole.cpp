#include "representation/wdtaobjverwsymbole.h"

#include "representation/winkelcombo.h"

#include "catalogue/pages/findsupportfile.h"
#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/services/designationtable.h"

#include "gui/fieldbinding.h"

#include "platform/cadcontrols/controlsite.h"
#include "platform/error/errorhandler.h"
#include "platform/text/lettercase.h"
#include "xbase/fieldvalue.h"
#include "xbase/table.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace field = catalogue::field;

namespace {

// The kinds of designation the page serves.
constexpr int kArea = 1;
constexpr int kPoint = 3;

bool isFlag(const QVariant &value, QStringView flag)
{
    return value.toString().trimmed() == flag;
}

} // namespace

WDTAOBJVERWSYMBOLE::WDTAOBJVERWSYMBOLE(QWidget *owner, int id)
    : WDTAOBJVERWSYMBOLE_FRM(owner, id)
    , mPreview(mOCXPREVIEW) // without the control the page works the same, with no thumbnail
{
    if (const xbase::Table *table = tableServer(); table && table->isOpen()) {
        kv::FieldBinding::link(mSLESYMB, table->fieldPos(field::SYMB));
        kv::FieldBinding::link(mCMBWINKEL, table->fieldPos(field::S_WIN));
    }
    RBGSKALIERUNG(FieldGet(field::M_SCAL).toString());
    mCHKSYMBOL->setEnabled(false);
    mCHKSYMBOL->hide();
    mCHKSYMBOL->setChecked(isFlag(FieldGet(field::MITSYMB), u"1"));
    showAngle();
    mFTBILD->setEnabled(false);
    mFTBILD->hide();
}

void WDTAOBJVERWSYMBOLE::loadRecord()
{
    mSLESYMB->setText(xbase::withoutTrailingBlanks(FieldGet(field::SYMB).toString()));
    mCHKSYMBOL->setChecked(isFlag(FieldGet(field::MITSYMB), u"1"));
    mCHKEINFUEGEN->setChecked(isFlag(FieldGet(field::MITDLG), u"0"));
    mCHKTEXT->setChecked(isFlag(FieldGet(field::MITTBOX), u"1"));
    RBGSKALIERUNG(FieldGet(field::M_SCAL).toString());
    showAngle();
    SHOWVORANSICHT();
}

void WDTAOBJVERWSYMBOLE::showAngle()
{
    const QString angle = xbase::withoutTrailingBlanks(FieldGet(field::S_WIN).toString());
    const bool onScreen = kv::upper(angle.trimmed()).contains(u"PAU");
    mCMBWINKEL->setEnabled(!onScreen);
    mCMBWINKEL->setEditText(onScreen ? QString() : angle);
    mCHKGUMMI->setChecked(onScreen);
}

void WDTAOBJVERWSYMBOLE::TOGGLECONTROLS()
{
    const catalogue::ObjectWindowState *window = state();
    const int kind = window ? window->NTOPO() : 99;
    // The box keeps the MITSYMB of the record last loaded, so clearing the
    // symbol on the type page leaves the page on until the record is loaded again.
    const bool areaWithSymbol = kind == kArea && (mCHKSYMBOL->isChecked() || !window->LNOSYMBOL());
    if (!areaWithSymbol && kind != kPoint) {
        DISABLECONTROLS();
        return;
    }
    setControlsEnabled({mTXTSYMBOL, mSLESYMB, mPBSUCHEDWG, mOCXPREVIEW, mGBWINKEL, mCHKGUMMI}, true);
    setControlsEnabled({mGBOPTION, mCHKEINFUEGEN, mCHKTEXT}, areaWithSymbol);
    setControlsEnabled({mTXTWINKEL, mCMBWINKEL}, !mCHKGUMMI->isChecked());
    setControlsEnabled({mRBGSKALIERUNG, mRDBNUMERISCH, mRDBMASSSTAB, mRDBBILDSCHIRM}, true);
    setControlsEnabled({mTXT1, mTXTY, mS_X_FACT, mS_Y_FACT}, RBGSKALIERUNG() == u"0");
}

void WDTAOBJVERWSYMBOLE::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTAOBJVERWSYMBOLE_FRM::BUTTONCLICK(event);
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const auto scaling = [&](const QString &value) {
        setControlsEnabled({mTXT1, mTXTY, mS_X_FACT, mS_Y_FACT}, value == u"0");
        FieldPut(field::M_SCAL, value);
    };
    if (event.is(mCHKEINFUEGEN)) {
        // Ticked means no query: the field says whether there is one.
        FieldPut(field::MITDLG, flag(!mCHKEINFUEGEN->isChecked()));
    } else if (event.is(mCHKTEXT)) {
        FieldPut(field::MITTBOX, flag(mCHKTEXT->isChecked()));
    } else if (event.is(mCHKGUMMI)) {
        const bool onScreen = mCHKGUMMI->isChecked();
        FieldPut(field::S_WIN, onScreen ? QStringLiteral("pause") : QStringLiteral("0"));
        mCMBWINKEL->setEditText(onScreen ? QString() : QStringLiteral("0"));
        setControlsEnabled({mCMBWINKEL, mTXTWINKEL}, !onScreen);
    } else if (event.is(mRDBNUMERISCH)) {
        scaling(QStringLiteral("0"));
    } else if (event.is(mRDBMASSSTAB)) {
        scaling(QStringLiteral("1"));
    } else if (event.is(mRDBBILDSCHIRM)) {
        scaling(QStringLiteral("2"));
    }
}

void WDTAOBJVERWSYMBOLE::LISTBOXSELECT(const catalogue::ControlEvent &event)
{
    // The binding has written the item as it stands (" 30").
    if (event.is(mCMBWINKEL))
        putTrimmed(field::S_WIN, mCMBWINKEL->itemText(mCMBWINKEL->currentIndex()));
}

void WDTAOBJVERWSYMBOLE::EDITCHANGE(const catalogue::ControlEvent &event)
{
    if (event.is(mSLESYMB)) {
        const QString typed = mSLESYMB->text().trimmed();
        if (kv::upper(typed) != kv::upper(FieldGet(field::SYMB).toString().trimmed()))
            putTrimmed(field::SYMB, typed);
    } else if (event.is(mCMBWINKEL)) {
        putTrimmed(field::S_WIN, mCMBWINKEL->currentText());
    }
}

void WDTAOBJVERWSYMBOLE::putTrimmed(QStringView fieldName, const QString &text)
{
    if (xbase::Table *table = boundTable(); table && table->isOpen())
        table->setValue(fieldName, text.trimmed());
}

void WDTAOBJVERWSYMBOLE::PBSUCHEDWG()
{
    if (!chooseBlock(mSLESYMB, field::SYMB))
        return;
    SHOWVORANSICHT();
    // Only the user's own choice moves the focus: a record load leaves it
    // where it is, so that keys meant for the tree never reach the name.
    mSLESYMB->setFocus();
}

void WDTAOBJVERWSYMBOLE::SHOWVORANSICHT()
{
    const QString name = xbase::withoutTrailingBlanks(mSLESYMB->text());
    const QString drawing = name + QStringLiteral(".DWG");
    // A name with a folder part is looked up nowhere, as the preview does.
    const QString folder = catalogue::isBareBlockName(name)
                               ? FINDSUPPORTFILE(supportPath(), drawing, QStringLiteral("DWG"))
                               : QString();
    mFTBILD->setText(folder + u'\\' + drawing);
    // A drawing the control cannot read leaves the thumbnail empty, unannounced.
    const kv::ErrorHandlerScope quiet(nullptr);
    mPreview.showBlock(supportPath(), name);
}

cadcontrols::DwgThumbnailWidget *WDTAOBJVERWSYMBOLE::thumbnail() const
{
    return mPreview.thumbnail();
}
