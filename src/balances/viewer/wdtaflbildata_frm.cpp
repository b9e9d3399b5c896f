/*
 * Builds the viewer's form from dialog-unit constants and routes its controls to the viewer. The
 * constructor creates the tab control, the check box and the two buttons, places each at its
 * designed rectangle and connects every click to a pure virtual handler that the viewer
 * implements. Each resize then places the controls again from the window's current size in pixels.
 * The tab control takes all extra space, while the bottom row follows the lower edge and the
 * buttons follow the right edge. CHKZOOM reads or sets the check box directly.
 */
#include "balances/viewer/wdtaflbildata_frm.h"

#include "gui/mytabcontrol.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// The design in dialog units: the window, the margin, the buttons and the
// bottom row's distance from the lower edge.
constexpr int kWidth = 349;
constexpr int kHeight = 273;
constexpr int kMargin = 4;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 5;
// 4 + 14 = 18 units: the buttons start 273 - 18 = 255 and end at 269, which leaves the 4-unit
// margin below them.
constexpr int kBottomRow = kMargin + kButtonHeight;

} // namespace

WDTAFLBILDATA_FRM::WDTAFLBILDATA_FRM(QWidget *owner)
    : MyDataWindow(owner, QStringLiteral("WDTAFLBILDATA_FRM"))
    , mTABFLBIL(new MYTABCONTROL(this, QStringLiteral("TABFLBIL")))
    , mPBABBRUCH(new QPushButton(QStringLiteral("&Abbrechen"), this))
    , mPBEXCEL(new QPushButton(QStringLiteral("Excel..."), this))
    , mCHKZOOM(new QCheckBox(QStringLiteral("Auto&Zoom"), this))
{
    const kv::DialogUnits &du = units();
    // The tab control is 273 - 8 - 18 = 247 units high, so it ends at 251, 4 units above the
    // bottom row at 255.
    du.place(mTABFLBIL, QStringLiteral("TABFLBIL"), kMargin, kMargin, kWidth - 2 * kMargin,
             kHeight - 2 * kMargin - kBottomRow);
    du.place(mCHKZOOM, QStringLiteral("CHKZOOM"), kMargin + 2, kHeight - kBottomRow + 2, 60, 10);
    // Excel x = 349 - 4 - 100 - 5 = 240, so it ends at 290, 5 units left of "&Abbrechen" at 295.
    du.place(mPBEXCEL, QStringLiteral("PBEXCEL"), kWidth - kMargin - 2 * kButtonWidth - kButtonGap,
             kHeight - kBottomRow, kButtonWidth, kButtonHeight);
    du.place(mPBABBRUCH, QStringLiteral("PBABBRUCH"), kWidth - kMargin - kButtonWidth, kHeight - kBottomRow,
             kButtonWidth, kButtonHeight);
    mCHKZOOM->setToolTip(QStringLiteral("in AutoCAD zoomen"));
    // The window starts at the designed size converted to pixels; resizeEvent places the controls
    // from then on.
    resize(sizeHint());

    connect(mPBABBRUCH, &QPushButton::clicked, this, [this] { PBABBRUCH(); });
    connect(mPBEXCEL, &QPushButton::clicked, this, [this] { PBEXCEL(); });
    // Only a user click emits clicked, so CHKZOOM(bool) ticks the box without reaching
    // BUTTONCLICK.
    connect(mCHKZOOM, &QCheckBox::clicked, this, [this] { BUTTONCLICK(mCHKZOOM); });
}

bool WDTAFLBILDATA_FRM::CHKZOOM() const
{
    return mCHKZOOM->isChecked();
}

void WDTAFLBILDATA_FRM::CHKZOOM(bool ticked)
{
    mCHKZOOM->setChecked(ticked);
}

QSize WDTAFLBILDATA_FRM::sizeHint() const
{
    return units().size(kWidth, kHeight);
}

void WDTAFLBILDATA_FRM::resizeEvent(QResizeEvent *event)
{
    MyDataWindow::resizeEvent(event);
    placeControls();
}

void WDTAFLBILDATA_FRM::placeControls()
{
    const kv::DialogUnits &du = units();
    // The pixel top of the bottom row, measured from the current height rather than the designed
    // one.
    const int bottom = height() - du.y(kBottomRow);
    mTABFLBIL->setGeometry(du.x(kMargin), du.y(kMargin), width() - 2 * du.x(kMargin),
                           bottom - du.y(kMargin) - du.y(kMargin));
    // The check box keeps its x and moves only vertically, 2 units below the top of the button
    // row.
    mCHKZOOM->move(mCHKZOOM->x(), bottom + du.y(2));
    mPBABBRUCH->move(width() - du.x(kMargin + kButtonWidth), bottom);
    mPBEXCEL->move(width() - du.x(kMargin + 2 * kButtonWidth + kButtonGap), bottom);
}
