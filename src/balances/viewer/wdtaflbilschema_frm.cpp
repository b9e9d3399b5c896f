/*
 * Builds the schema page's form. The constructor creates the label, the combo box, the tree, the
 * info line and the print button and places each at its dialog-unit rectangle. It sets up the tree
 * as a headerless tree whose column widens to its text, then binds the owner's table server. On
 * each resize, placeControls stretches the combo box to the right edge, lets the tree fill the
 * middle, and moves the info line and the print button with the bottom edge.
 */
#include "balances/viewer/wdtaflbilschema_frm.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {

// The design in dialog units.
constexpr int kWidth = 335;
constexpr int kHeight = 225;
constexpr int kMargin = 5;
constexpr int kLabelWidth = 72;
constexpr int kTreeTop = 24;
constexpr int kButtonWidth = 52;
constexpr int kButtonHeight = 14;
// 5 + 14 = 19 units: the tree is 225 - 24 - 5 - 19 = 177 units high, so it ends at 201, 5 units
// above the bottom row at 206.
constexpr int kBottomRow = kMargin + kButtonHeight;

} // namespace

WDTAFLBILSCHEMA_FRM::WDTAFLBILSCHEMA_FRM(MyDataWindow *owner, int id)
    : MyDataWindow(owner, QStringLiteral("WDTAFLBILSCHEMA_FRM"))
    , mCMBSCHEMA(new QComboBox(this))
    , mTXTSCHEMA(new QLabel(QStringLiteral("Flächenbilanzschema:"), this))
    , mTRVSCHEMA(new QTreeView(this))
    , mFT_FEHLER(new QLabel(QStringLiteral("Info:"), this))
    , mPBDRUCKEN(new QPushButton(QStringLiteral("Drucken..."), this))
{
    // The control id plays no part in the form.
    Q_UNUSED(id)
    const kv::DialogUnits &du = units();
    du.place(mTXTSCHEMA, QStringLiteral("TXTSCHEMA"), kMargin, 9, kLabelWidth, 8);
    // The combo box starts 3 units right of the label at x = 80 and is 250 units wide, so it ends
    // 5 units from the right edge.
    du.place(mCMBSCHEMA, QStringLiteral("CMBSCHEMA"), kMargin + kLabelWidth + 3, 7,
             kWidth - 2 * kMargin - kLabelWidth - 3, 12);
    du.place(mTRVSCHEMA, QStringLiteral("TRVSCHEMA"), kMargin, kTreeTop, kWidth - 2 * kMargin,
             kHeight - kTreeTop - kMargin - kBottomRow);
    // Width 335 - 15 - 52 = 268 keeps a margin between the info line and the print button's
    // column.
    du.place(mFT_FEHLER, QStringLiteral("FT_FEHLER"), kMargin, kHeight - kBottomRow + 3,
             kWidth - 3 * kMargin - kButtonWidth, 8);
    du.place(mPBDRUCKEN, QStringLiteral("PBDRUCKEN"), kWidth - kMargin - kButtonWidth, kHeight - kBottomRow,
             kButtonWidth, kButtonHeight);
    mTXTSCHEMA->setBuddy(mCMBSCHEMA);
    mCMBSCHEMA->setMaxVisibleItems(20);
    mTRVSCHEMA->setHeaderHidden(true);
    mTRVSCHEMA->setRootIsDecorated(true);
    mTRVSCHEMA->setUniformRowHeights(true);
    // Long names scroll sideways instead of being cut.
    mTRVSCHEMA->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last section would take the view's width instead of its contents' width.
    mTRVSCHEMA->header()->setStretchLastSection(false);
    resize(sizeHint());

    connect(mPBDRUCKEN, &QPushButton::clicked, this, [this] { PBDRUCKEN(); });

    // With no owner, no server is bound and the page stays empty.
    Use(owner ? owner->SERVER() : nullptr);
}

QSize WDTAFLBILSCHEMA_FRM::sizeHint() const
{
    return units().size(kWidth, kHeight);
}

void WDTAFLBILSCHEMA_FRM::resizeEvent(QResizeEvent *event)
{
    MyDataWindow::resizeEvent(event);
    placeControls();
}

void WDTAFLBILSCHEMA_FRM::placeControls()
{
    const kv::DialogUnits &du = units();
    const int bottom = height() - du.y(kBottomRow);
    // The combo box keeps its x and height; only its width follows the page.
    mCMBSCHEMA->resize(width() - mCMBSCHEMA->x() - du.x(kMargin), mCMBSCHEMA->height());
    mTRVSCHEMA->setGeometry(du.x(kMargin), du.y(kTreeTop), width() - 2 * du.x(kMargin),
                            bottom - du.y(kMargin) - du.y(kTreeTop));
    // Width in pixels: the page width minus 3 margins and one button, 67 units.
    mFT_FEHLER->setGeometry(du.x(kMargin), bottom + du.y(3), width() - du.x(3 * kMargin + kButtonWidth),
                            mFT_FEHLER->height());
    mPBDRUCKEN->move(width() - du.x(kMargin + kButtonWidth), bottom);
}
