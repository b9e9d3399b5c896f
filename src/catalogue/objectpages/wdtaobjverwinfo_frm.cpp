/*
 * Builds the legend and balance form in dialog units with two small helpers: labels 9 units high
 * and edits 12. Edits bound to a field take the field's name as their object name. The weightings
 * get a validator for their column, and the statute text wraps at its width and passes Tab on. The
 * block name edit is read-only and fed through "..." only, with the drawing preview site beneath
 * it.
 */
#include "catalogue/objectpages/wdtaobjverwinfo_frm.h"

#include "catalogue/services/designationtable.h"

#include "platform/cadcontrols/controlsite.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace field = catalogue::field;

namespace {

// The whole numbers a weighting column (three places, no decimals) holds:
// -99 to 999. Anything else cannot be typed, so no value overflows the column.
const QRegularExpression kWeighting(QStringLiteral("-?[0-9]{0,2}|[0-9]{0,3}"));

} // namespace

WDTAOBJVERWINFO_FRM::WDTAOBJVERWINFO_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWINFO_FRM"))
{
    const kv::DialogUnits &du = units();
    const auto label = [&](const QString &text, const QString &name, int x, int y, int width) {
        auto *fixed = new QLabel(text, this);
        du.place(fixed, name, x, y, width, 9);
        return fixed;
    };
    const auto edit = [&](QStringView name, int x, int y, int width) {
        auto *line = new QLineEdit(this);
        du.place(line, name.toString(), x, y, width, 12);
        return line;
    };

    mCHKDUMMY = new QCheckBox(QStringLiteral("CheckBox"), this);
    du.place(mCHKDUMMY, QStringLiteral("CHKDUMMY"), 300, 150, 60, 10);
    mRECHT = edit(field::RECHT, 74, 6, 319);
    mTXTRECHT = label(QStringLiteral("Rechtsgrundlage 1:"), QStringLiteral("TXTRECHT"), 6, 8, 66);
    mTXTRECHT2 = label(QStringLiteral("Rechtsgrundlage 2:"), QStringLiteral("TXTRECHT2"), 6, 22, 66);
    mRECHT2 = edit(field::RECHT2, 74, 20, 319);
    // The & makes Alt+B move to the description edit, but the page keeps both hidden.
    mFTINFO = label(QStringLiteral("&Beschreibung:"), QStringLiteral("FTINFO"), 6, 36, 66);
    mBESCHR = edit(field::BESCHR, 74, 34, 319);
    mFTINFO->setBuddy(mBESCHR);
    mTXT5 = label(QStringLiteral("zusätzliche Informationen"), QStringLiteral("TXT5"), 6, 50, 120);
    mTXT6 = new QFrame(this);
    du.place(mTXT6, QStringLiteral("TXT6"), 6, 60, 387, 2);
    mTXT6->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    // The weighting block takes the place of the hidden description rows, from y 42 to 96.
    mFTWERTE = label(QStringLiteral("&Wertigkeiten"), QStringLiteral("FTWERTE"), 6, 42, 84);
    QFont heading = mFTWERTE->font();
    heading.setBold(true);
    mFTWERTE->setFont(heading);
    mFTWERT1 = label(QStringLiteral("Wertigkeit 1:"), QStringLiteral("FTWERT1"), 6, 58, 48);
    mFTWERT2 = label(QStringLiteral("Wertigkeit 2:"), QStringLiteral("FTWERT2"), 6, 72, 48);
    mFTWERT3 = label(QStringLiteral("Wertigkeit 3:"), QStringLiteral("FTWERT3"), 6, 86, 48);
    mWERT1 = edit(field::WERT1, 56, 56, 28);
    mWERT2 = edit(field::WERT2, 56, 70, 28);
    mWERT3 = edit(field::WERT3, 56, 84, 28);
    mFTWERTE->setBuddy(mWERT1);
    for (QLineEdit *weighting : {mWERT1, mWERT2, mWERT3}) {
        // Each validator is parented to its edit and goes with it.
        weighting->setValidator(new QRegularExpressionValidator(kWeighting, weighting));
        weighting->setAlignment(Qt::AlignRight);
    }

    mCHKSATZUNG = new QCheckBox(QStringLiteral("Satzungstext einfügen"), this);
    du.place(mCHKSATZUNG, QStringLiteral("CHKSATZUNG"), 210, 40, 183, 12);
    mCHKBLOCK = new QCheckBox(QStringLiteral("Block einfügen"), this);
    du.place(mCHKBLOCK, QStringLiteral("CHKBLOCK"), 100, 40, 100, 12);
    // The block comes from "..." only: typing would change neither the record nor the preview.
    mSLEBLOCK = new QLineEdit(this);
    du.place(mSLEBLOCK, QStringLiteral("SLEBLOCK"), 100, 54, 84, 12);
    mSLEBLOCK->setReadOnly(true);
    mPBBLOCK = new QPushButton(QStringLiteral("..."), this);
    du.place(mPBBLOCK, QStringLiteral("PBBLOCK"), 186, 54, 14, 12);
    mPBBLOCK->setAutoDefault(false);

    mLEGSATZUNG = new QPlainTextEdit(this);
    du.place(mLEGSATZUNG, field::LEGSATZUNG.toString(), 210, 54, 183, 113);
    // The statute text wraps at the widget's width with a vertical bar always shown; Tab moves the
    // focus on instead of typing a tab.
    mLEGSATZUNG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mLEGSATZUNG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mLEGSATZUNG->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mLEGSATZUNG->setTabChangesFocus(true);

    mOCXPREVIEW = new cadcontrols::ControlSite(this);
    // The preview site fills the space under the block name and its button, x 100 to 200 and y 70
    // to 167.
    du.place(mOCXPREVIEW, QStringLiteral("OCXPREVIEW"), 100, 70, 100, 97);

    setWindowTitle(QStringLiteral("Infofenster"));
    // Binding runs once every control exists and carries its object name.
    connectControls();
}

QSize WDTAOBJVERWINFO_FRM::sizeHint() const
{
    return units().size(399, 173);
}
