// The controls of the start and end block sub-page, placed in dialog units:
// the two block rows in one frame, the copy arrow between the end block's
// edit and its "..." button.

#include "representation/wdtasubaeblock_frm.h"

#include "frame/resources/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

WDTASUBAEBLOCK_FRM::WDTASUBAEBLOCK_FRM(catalogue::CataloguePage *page, int id)
    : representation::SubPage(page, id, QStringLiteral("wdtaSubAEBlock_FRM"))
{
    // The form gets the size of its frame before any control is placed.
    setFormSize(192, 143);
    const kv::DialogUnits &du = units();
    // The "..." buttons stand at x 170, right of the edits, which end at 149. Neither becomes the
    // default button when it takes the focus.
    const auto chooser = [&](const QString &name, int y) {
        auto *button = new QPushButton(QStringLiteral("..."), this);
        du.place(button, name, 170, y, 14, 12);
        button->setAutoDefault(false);
        return button;
    };
    // A sibling behind its controls, created first: it switches nothing else.
    mGRBAEBLOCK = new QGroupBox(QStringLiteral("Anfangs- und Endblock"), this);
    du.place(mGRBAEBLOCK, QStringLiteral("GRBAEBLOCK"), 0, 0, 192, 143);

    mFTSWABLOCK = new QLabel(QStringLiteral("Anfangsblock:"), this);
    du.place(mFTSWABLOCK, QStringLiteral("FTSWABLOCK"), 10, 16, 100, 8);
    mSLESWABLOCK = new QLineEdit(this);
    du.place(mSLESWABLOCK, QStringLiteral("SLESWABLOCK"), 10, 26, 139, 12);
    mFTSWABLOCK->setBuddy(mSLESWABLOCK);
    mPBSWABLOCK = chooser(QStringLiteral("PBSWABLOCK"), 26);

    mFTSWEBLOCK = new QLabel(QStringLiteral("Endblock:"), this);
    du.place(mFTSWEBLOCK, QStringLiteral("FTSWEBLOCK"), 10, 46, 100, 8);
    mSYMB2 = new QLineEdit(this);
    du.place(mSYMB2, QStringLiteral("SYMB2"), 10, 56, 139, 12);
    mFTSWEBLOCK->setBuddy(mSYMB2);
    mPBSWEBLOCK = chooser(QStringLiteral("PBSWEBLOCK"), 56);
    mPBNEHMEABLOCK = new QPushButton(this);
    // At x 153, the arrow sits in the gap between the end block's edit and its "..." button.
    du.place(mPBNEHMEABLOCK, QStringLiteral("PBNEHMEABLOCK"), 153, 56, 14, 12);
    mPBNEHMEABLOCK->setAutoDefault(false);
    const QPixmap arrow = frame::Pictures::bitmap(u"BMPARROWDOWN");
    mPBNEHMEABLOCK->setIcon(arrow);
    // The icon size comes from the bitmap, so the arrow is not scaled to the style's icon size.
    mPBNEHMEABLOCK->setIconSize(arrow.size());
    mPBNEHMEABLOCK->setToolTip(QStringLiteral("Anfangsblock als Endblock übernehmen"));
    // Tab order follows creation, which would put the arrow after the end block's "..." button.
    // These calls restore the left-to-right order: edit, arrow, chooser.
    setTabOrder(mSYMB2, mPBNEHMEABLOCK);
    setTabOrder(mPBNEHMEABLOCK, mPBSWEBLOCK);

    connectControls();
}

QVariant WDTASUBAEBLOCK_FRM::SLESWABLOCK() const
{
    // The start block's accessor reads and writes the edit's text directly, whereas SYMB2 comes
    // from the generated field macro.
    return mSLESWABLOCK->text();
}

void WDTASUBAEBLOCK_FRM::SLESWABLOCK(const QVariant &value)
{
    // An invalid value converts to an empty string and clears the edit.
    mSLESWABLOCK->setText(value.toString());
}
