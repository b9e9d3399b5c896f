// The controls of the symbol page, placed in dialog units: the block, its
// scaling and its angle on the left, the thumbnail and the insertion options
// on the right.

#include "representation/wdtaobjverwsymbole_frm.h"

#include "representation/winkelcombo.h"

#include "platform/cadcontrols/controlsite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The lambdas build the controls in resource order: each makes a child of the page, places it
// under its resource name in dialog units and returns it for the member. Labels are 8 units high,
// edits 12 and check boxes 10.
WDTAOBJVERWSYMBOLE_FRM::WDTAOBJVERWSYMBOLE_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWSYMBOLE_FRM"))
{
    const kv::DialogUnits &du = units();
    const auto label = [&](const QString &caption, const char *name, int x, int y, int width) {
        auto *fixed = new QLabel(caption, this);
        du.place(fixed, QString::fromLatin1(name), x, y, width, 8);
        return fixed;
    };
    const auto edit = [&](const char *name, int x, int y, int width) {
        auto *line = new QLineEdit(this);
        du.place(line, QString::fromLatin1(name), x, y, width, 12);
        return line;
    };
    const auto check = [&](const QString &caption, const char *name, int x, int y, int width) {
        auto *box = new QCheckBox(caption, this);
        du.place(box, QString::fromLatin1(name), x, y, width, 10);
        return box;
    };
    // A frame is a sibling behind its controls, created first: it switches nothing else.
    const auto frame = [&](const QString &caption, const char *name, int x, int y, int width, int height) {
        auto *box = new QGroupBox(caption, this);
        du.place(box, QString::fromLatin1(name), x, y, width, height);
        return box;
    };
    // Every radio button sits at x 14 inside the scaling frame. The value it registers under
    // becomes its id in mScaling, which is the text that RBGSKALIERUNG reads and writes.
    const auto radio = [&](const QString &caption, const char *name, int value, int y, int width) {
        auto *button = new QRadioButton(caption, this);
        du.place(button, QString::fromLatin1(name), 14, y, width, 10);
        mScaling->addButton(button, value);
        return button;
    };

    // Placed below the option frame at x 300, apart from the visible layout.
    mCHKSYMBOL = check(QStringLiteral("Symbol vorhanden"), "CHKSYMBOL", 300, 160, 90);

    mTXTSYMBOL = label(QStringLiteral("Name:"), "TXTSYMBOL", 6, 9, 24);
    mSLESYMB = edit("SLESYMB", 32, 7, 128);
    mTXTSYMBOL->setBuddy(mSLESYMB);
    mPBSUCHEDWG = new QPushButton(QStringLiteral("..."), this);
    du.place(mPBSUCHEDWG, QStringLiteral("PBSUCHEDWG"), 162, 7, 14, 12);
    // Not auto-default, so taking the focus does not make it the page's default button.
    mPBSUCHEDWG->setAutoDefault(false);

    mRBGSKALIERUNG = frame(QStringLiteral("Skalierung"), "RBGSKALIERUNG", 6, 24, 170, 86);
    // The radio lambda adds each button to this group, so the group has to exist before the first
    // radio call. Its ids 0, 1 and 2 follow the button order from top to bottom.
    mScaling = new QButtonGroup(this);
    mRDBNUMERISCH = radio(QStringLiteral("numerisch"), "RDBNUMERISCH", 0, 37, 60);
    mTXT1 = label(QStringLiteral("x-Faktor:"), "TXT1", 26, 52, 34);
    mS_X_FACT = edit("S_X_FACT", 62, 50, 50);
    mTXTY = label(QStringLiteral("y-Faktor"), "TXTY", 26, 66, 34);
    mS_Y_FACT = edit("S_Y_FACT", 62, 64, 50);
    mTXT1->setBuddy(mS_X_FACT);
    mTXTY->setBuddy(mS_Y_FACT);
    mRDBMASSSTAB = radio(QStringLiteral("maßstabsabhängig"), "RDBMASSSTAB", 1, 81, 90);
    mRDBBILDSCHIRM = radio(QStringLiteral("am Bildschirm bestimmen"), "RDBBILDSCHIRM", 2, 94, 110);

    mGBWINKEL = frame(QStringLiteral("Einfügewinkel"), "GBWINKEL", 6, 114, 170, 44);
    mTXTWINKEL = label(QStringLiteral("Grad:"), "TXTWINKEL", 14, 128, 22);
    // Sorted in the resource; the right-aligned angles stand in that order already.
    mCMBWINKEL = new WINKELCOMBO(this);
    du.place(mCMBWINKEL, QStringLiteral("CMBWINKEL"), 38, 126, 40, 12);
    mTXTWINKEL->setBuddy(mCMBWINKEL);
    mCHKGUMMI = check(QStringLiteral("am Bildschirm bestimmen"), "CHKGUMMI", 14, 142, 150);

    // The site fills the upper right area of 209 x 103 units above the option frame.
    mOCXPREVIEW = new cadcontrols::ControlSite(this);
    du.place(mOCXPREVIEW, QStringLiteral("OCXPREVIEW"), 184, 7, 209, 103);

    mGBOPTION = frame(QStringLiteral("Einfügeoptionen"), "GBOPTION", 184, 114, 209, 44);
    mCHKEINFUEGEN = check(QStringLiteral("Symbol ohne Abfrage einfügen"), "CHKEINFUEGEN", 192, 127, 190);
    mCHKTEXT = check(QStringLiteral("zusätzliche Texteingabe ermöglichen"), "CHKTEXT", 192, 141, 190);

    // Placed at y 160, below both bottom frames.
    mFTBILD = label(QStringLiteral("Datei"), "FTBILD", 184, 160, 100);

    connectControls();
}

QString WDTAOBJVERWSYMBOLE_FRM::RBGSKALIERUNG() const
{
    // checkedId gives -1 while no button is checked, so the result is empty. With
    // "maßstabsabhängig" checked it gives "1".
    const int chosen = mScaling->checkedId();
    return chosen < 0 ? QString() : QString::number(chosen);
}

void WDTAOBJVERWSYMBOLE_FRM::RBGSKALIERUNG(const QString &value)
{
    bool number = false;
    const int chosen = value.trimmed().toInt(&number);
    // Blanks are trimmed before the parse, so " 2 " checks "am Bildschirm bestimmen". A text that
    // is no number, such as "" or "x", or a number without a button, such as "3", falls through to
    // clear the group.
    if (QAbstractButton *button = number ? mScaling->button(chosen) : nullptr) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps its checked button from being unchecked. Exclusivity is therefore
    // lifted while all buttons are cleared and restored afterwards.
    mScaling->setExclusive(false);
    for (QAbstractButton *button : mScaling->buttons())
        button->setChecked(false);
    mScaling->setExclusive(true);
}

QSize WDTAOBJVERWSYMBOLE_FRM::sizeHint() const
{
    // The form's 399 x 173 dialog units converted to pixels.
    return units().size(399, 173);
}
