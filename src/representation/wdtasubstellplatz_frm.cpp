// The controls of the parking-space sub-page, placed in dialog units: three
// frames one under the other, the bay block's preview beside the widths.

#include "representation/wdtasubstellplatz_frm.h"

#include "gui/fieldbinding.h"
#include "platform/cadcontrols/controlsite.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

WDTASUBSTELLPLATZ_FRM::WDTASUBSTELLPLATZ_FRM(catalogue::CataloguePage *page, int id)
    : representation::SubPage(page, id, QStringLiteral("wdtaSubStellplatz_FRM"))
{
    // The form is 186 x 162 dialog units; every frame below spans the full 186 width and differs
    // only in its top and height.
    setFormSize(186, 162);
    const kv::DialogUnits &du = units();
    // Frames are siblings behind their controls, created first: they switch nothing else.
    const auto frame = [&](const QString &name, const QString &caption, int y, int height) {
        auto *box = new QGroupBox(caption, this);
        du.place(box, name, 0, y, 186, height);
        return box;
    };
    const auto chooser = [&](const QString &name, int y) {
        // Each "..." button sits at x 164, to the right of an edit that ends at x 160 or earlier.
        auto *button = new QPushButton(QStringLiteral("..."), this);
        du.place(button, name, 164, y, 14, 12);
        // Without this, the button would become the default button when it takes the focus, and
        // Enter would press it.
        button->setAutoDefault(false);
        return button;
    };
    // The label sits 2 units below its 12-unit edit's top so their texts line up. The edit is
    // returned, and the label goes back through the reference so each member gets its own pointer.
    const auto width = [&](const QString &labelName, const QString &caption, const QString &editName, int y,
                           QLabel *&label) {
        label = new QLabel(caption, this);
        du.place(label, labelName, 8, y + 2, 46, 8);
        auto *edit = new QLineEdit(this);
        du.place(edit, editName, 56, y, 30, 12);
        edit->setAlignment(Qt::AlignRight);
        // The buddy ties the label to the edit that follows it.
        label->setBuddy(edit);
        return edit;
    };

    // The block frame runs from y 0 to 82. It holds the name row at y 14 and the three width rows
    // at y 32, 48 and 64, 16 units apart.
    mGBBLOCK = frame(QStringLiteral("GBBLOCK"), QStringLiteral("Block für Stellplatz"), 0, 82);
    mFTBLOCKNAME = new QLabel(QStringLiteral("Name"), this);
    du.place(mFTBLOCKNAME, QStringLiteral("FTBLOCKNAME"), 8, 16, 24, 8);
    mST_BLK = new QLineEdit(this);
    du.place(mST_BLK, QStringLiteral("ST_BLK"), 34, 14, 126, 12);
    mFTBLOCKNAME->setBuddy(mST_BLK);
    mPBSUCHEDWG = chooser(QStringLiteral("PBSUCHEDWG"), 14);
    mST_MINBR = width(QStringLiteral("FTMINDESTBREITE"), QStringLiteral("Mindesbreite"), QStringLiteral("ST_MINBR"),
                      32, mFTMINDESTBREITE);
    mST_MAXBR = width(QStringLiteral("FTHOECHSTBREITE"), QStringLiteral("Höchstbreite"), QStringLiteral("ST_MAXBR"),
                      48, mFTHOECHSTBREITE);
    mST_IDLBR = width(QStringLiteral("FTIDEALBREITE"), QStringLiteral("Idealbreite"), QStringLiteral("ST_IDLBR"), 64,
                      mFTIDEALBREITE);

    mVARIANTEN = frame(QStringLiteral("GBVARIANTEN"), QStringLiteral("Varianten"), 86, 38);
    mST_ANPASS = new QButtonGroup(this);
    mST_ANPASS->setObjectName(QStringLiteral("ST_ANPASS"));
    mRDBOPTIMAL = new QRadioButton(QStringLiteral("Größe optimal anpassen"), this);
    du.place(mRDBOPTIMAL, QStringLiteral("RDBOPTIMAL"), 8, 98, 170, 10);
    mRDBIDEAL = new QRadioButton(QStringLiteral("feste Idealgröße"), this);
    du.place(mRDBIDEAL, QStringLiteral("RDBIDEAL"), 8, 110, 170, 10);
    // The group ids 1 and 2 are not the field values. The values set by setButtonValue below are
    // "1" and "0", the same codes BUTTONCLICK of the sub-page writes into ST_ANPASS.
    mST_ANPASS->addButton(mRDBOPTIMAL, 1);
    mST_ANPASS->addButton(mRDBIDEAL, 2);
    kv::FieldBinding::setButtonValue(mRDBOPTIMAL, QStringLiteral("1"));
    kv::FieldBinding::setButtonValue(mRDBIDEAL, QStringLiteral("0"));

    mOCXPREVIEW = new cadcontrols::ControlSite(this);
    // The preview sits right of the width edits, which end at x 86. It stays inside the block
    // frame: 32 + 43 = 75, below its bottom at 82.
    du.place(mOCXPREVIEW, QStringLiteral("OCXPREVIEW"), 93, 32, 85, 43);

    // The tree-grating frame starts at y 128, just below the variants frame that ends at 86 + 38 =
    // 124.
    mGBBLOCKBAUM = frame(QStringLiteral("GBBLOCKBAUM"), QStringLiteral("Block für Baumscheibe"), 128, 34);
    mPBSUCHEDWGBAUM = chooser(QStringLiteral("PBSUCHEDWGBAUM"), 142);
    mST_BAUMBLK = new QLineEdit(this);
    du.place(mST_BAUMBLK, QStringLiteral("ST_BAUMBLK"), 8, 142, 152, 12);
    // The button was created before the edit, so the creation order would tab to it first; this
    // puts the edit first.
    setTabOrder(mST_BAUMBLK, mPBSUCHEDWGBAUM);

    // Connecting last makes sure every named control already exists.
    connectControls();
}
