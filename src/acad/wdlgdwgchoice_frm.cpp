#include "acad/wdlgdwgchoice_frm.h"

#include "gui/mylistview.h"
#include "platform/cadcontrols/controlsite.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The grid of page slots inside the group "Voransicht", in dialog units.
constexpr int kGridLeft = 216;
constexpr int kGridTop = 14;
constexpr int kCellWidth = 66;
constexpr int kCellHeight = 54;

} // namespace

WDLGDWGCHOICE_FRM::WDLGDWGCHOICE_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgDwgChoice_FRM"), true)
{
    SetFormSize(442, 209);
    setWindowTitle(QStringLiteral("Datei für Block wählen..."));
    const kv::DialogUnits &du = units();

    // The frames first, so that the previews lie above them and take the clicks.
    mGRBVORANSICHT = new QGroupBox(QStringLiteral("Voransicht"), this);
    du.place(mGRBVORANSICHT, QStringLiteral("GRBVORANSICHT"), 210, 3, 225, 180);
    for (int slot = 1; slot <= 9; ++slot) {
        const int left = kGridLeft + (slot - 1) % 3 * kCellWidth;
        const int top = kGridTop + (slot - 1) / 3 * kCellHeight;
        auto *frame = new QGroupBox(this);
        du.place(frame, QStringLiteral("GRB%1").arg(slot), left, top, kCellWidth - 2, kCellHeight - 2);
        // A marked slot's frame stands out in the highlight colour.
        frame->setStyleSheet(QStringLiteral("QGroupBox { border: 2px solid palette(highlight); border-radius: 2px; }"));
        mGRB[slot - 1] = frame;
    }

    mLVDWG = new MyListView(this);
    du.place(mLVDWG, QStringLiteral("LVDWG"), 7, 7, 196, 176);
    mLVDWG->setSelectionMode(QAbstractItemView::SingleSelection);
    mLVDWG->header()->setSectionsClickable(false);

    for (int slot = 1; slot <= 9; ++slot) {
        const int left = kGridLeft + (slot - 1) % 3 * kCellWidth;
        const int top = kGridTop + (slot - 1) / 3 * kCellHeight;
        auto *site = new cadcontrols::ControlSite(this);
        du.place(site, QStringLiteral("OCXDWG%1").arg(slot), left + 4, top + 5, kCellWidth - 10, kCellHeight - 12);
        mOCXDWG[slot - 1] = site;
        auto *text = new QLabel(QStringLiteral("Fixed Text"), this);
        du.place(text, QStringLiteral("FTDWG%1").arg(slot), left + 4, top - 1, kCellWidth - 10, 8);
        mFTDWG[slot - 1] = text;
    }
    mVSCDWG = new QScrollBar(Qt::Vertical, this);
    du.place(mVSCDWG, QStringLiteral("VSCDWG"), 419, 14, 10, 160);
    mFTMAX = new QLabel(QStringLiteral("Max:"), this);
    du.place(mFTMAX, QStringLiteral("FTMAX"), 216, 174, 40, 8);
    mFTVAL = new QLabel(QStringLiteral("Wert:"), this);
    du.place(mFTVAL, QStringLiteral("FTVAL"), 260, 174, 40, 8);

    mPBOK = new QPushButton(QStringLiteral("OK"), this);
    du.place(mPBOK, QStringLiteral("PBOK"), 331, 189, 50, 14);
    mPBOK->setDefault(true);
    mPBABBRUCH = new QPushButton(QStringLiteral("Abbrechen"), this);
    du.place(mPBABBRUCH, QStringLiteral("PBABBRUCH"), 385, 189, 50, 14);

    connect(mPBOK, &QPushButton::clicked, this, [this] { PBOK(); });
    connect(mPBABBRUCH, &QPushButton::clicked, this, [this] { PBABBRUCH(); });
    connect(mLVDWG, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *row) { LISTVIEWMOUSEBUTTONDOWN(row); });
    connect(mVSCDWG, &QScrollBar::valueChanged, this, [this](int value) { VERTICALSCROLL(value); });
}
