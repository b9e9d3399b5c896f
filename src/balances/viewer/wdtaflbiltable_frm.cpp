/*
 * Builds the form shared by the list pages. The constructor sets up LVBILANZ as a flat,
 * report-style list and places it with the four buttons at their dialog-unit rectangles. It
 * connects each button to its virtual handler and binds the given server, otherwise the owner's.
 * On each resize, placeControls lets the list fill the page, keeps the three left buttons at their
 * x positions on the bottom row, and keeps "&Zeigen..." at the right edge.
 */
#include "balances/viewer/wdtaflbiltable_frm.h"

#include <QPushButton>
#include <QTreeView>

namespace {

// The design in dialog units.
constexpr int kWidth = 335;
constexpr int kHeight = 225;
constexpr int kMargin = 5;
constexpr int kButtonWidth = 52;
constexpr int kButtonHeight = 14;
// A step of 57 units puts "&Drucken..." at 5, "&Kopieren..." at 62 and "&Excel...." at 119, while
// "&Zeigen..." sits at 335 - 5 - 52 = 278.
constexpr int kButtonStep = kButtonWidth + 5;
constexpr int kBottomRow = kMargin + kButtonHeight;

} // namespace

WDTAFLBILTABLE_FRM::WDTAFLBILTABLE_FRM(MyDataWindow *owner, int id, QObject *server)
    : MyDataWindow(owner, QStringLiteral("WDTAFLBILTABLE_FRM"))
    , mPBDRUCKEN(new QPushButton(QStringLiteral("&Drucken..."), this))
    , mPBKOPIEREN(new QPushButton(QStringLiteral("&Kopieren..."), this))
    , mPBEXCEL(new QPushButton(QStringLiteral("&Excel...."), this))
    , mPBZEIGEN(new QPushButton(QStringLiteral("&Zeigen..."), this))
    , mLVBILANZ(new QTreeView(this))
{
    Q_UNUSED(id)
    // A list in report form: one line per row, no tree, rows of one height
    // (which a long table needs to scroll at once).
    mLVBILANZ->setRootIsDecorated(false);
    mLVBILANZ->setItemsExpandable(false);
    mLVBILANZ->setUniformRowHeights(true);
    mLVBILANZ->setAllColumnsShowFocus(true);
    const kv::DialogUnits &du = units();
    du.place(mLVBILANZ, QStringLiteral("LVBILANZ"), kMargin, kMargin, kWidth - 2 * kMargin,
             kHeight - 2 * kMargin - kBottomRow);
    const int row = kHeight - kBottomRow;
    du.place(mPBDRUCKEN, QStringLiteral("PBDRUCKEN"), kMargin, row, kButtonWidth, kButtonHeight);
    du.place(mPBKOPIEREN, QStringLiteral("PBKOPIEREN"), kMargin + kButtonStep, row, kButtonWidth, kButtonHeight);
    du.place(mPBEXCEL, QStringLiteral("PBEXCEL"), kMargin + 2 * kButtonStep, row, kButtonWidth, kButtonHeight);
    du.place(mPBZEIGEN, QStringLiteral("PBZEIGEN"), kWidth - kMargin - kButtonWidth, row, kButtonWidth,
             kButtonHeight);
    resize(sizeHint());

    connect(mPBDRUCKEN, &QPushButton::clicked, this, [this] { PBDRUCKEN(); });
    connect(mPBKOPIEREN, &QPushButton::clicked, this, [this] { PBKOPIEREN(); });
    connect(mPBEXCEL, &QPushButton::clicked, this, [this] { PBEXCEL(); });
    connect(mPBZEIGEN, &QPushButton::clicked, this, [this] { PBZEIGEN(); });

    // An explicit server wins over the owner's server; with neither present, nothing is bound.
    Use(server ? server : (owner ? owner->SERVER() : nullptr));
}

QSize WDTAFLBILTABLE_FRM::sizeHint() const
{
    return units().size(kWidth, kHeight);
}

void WDTAFLBILTABLE_FRM::resizeEvent(QResizeEvent *event)
{
    MyDataWindow::resizeEvent(event);
    placeControls();
}

void WDTAFLBILTABLE_FRM::placeControls()
{
    const kv::DialogUnits &du = units();
    const int bottom = height() - du.y(kBottomRow);
    mLVBILANZ->setGeometry(du.x(kMargin), du.y(kMargin), width() - 2 * du.x(kMargin),
                           bottom - 2 * du.y(kMargin));
    // The left buttons keep their x and move only vertically.
    for (QPushButton *button : {mPBDRUCKEN, mPBKOPIEREN, mPBEXCEL})
        button->move(button->x(), bottom);
    mPBZEIGEN->move(width() - du.x(kMargin + kButtonWidth), bottom);
}
