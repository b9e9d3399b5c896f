/*
 * Builds the schema editor's form. Each control is placed in dialog units under its own name. The
 * tree, the area list with its frame and "&Ok" are placed again on every resize from the same
 * design rectangles. A click on a push button dispatches a menu command of the button's object
 * name to the window. The schema box and the area list are read and set through the values of
 * their items: the schema number and the key number.
 */
#include "balances/editor/wdtaflbildef_frm.h"

#include "balances/editor/arealist.h"

#include "gui/menudispatch.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The design in dialog units.
constexpr int kWidth = 349;
constexpr int kHeight = 256;
// These design rectangles are the controls that placeAnchored moves. The constructor and each
// resize start from the same numbers.
constexpr QRect kTree{7, 41, 168, 191};
constexpr QRect kAreaFrame{181, 37, 161, 195};
constexpr QRect kAreaList{188, 49, 147, 177};
constexpr QRect kOk{289, 237, 53, 14};

} // namespace

WDTAFLBILDEF_FRM::WDTAFLBILDEF_FRM(QWidget *owner)
    : frame::DataWindow(owner, QStringLiteral("wdtaFlBilDef_FRM"))
{
    const kv::DialogUnits &du = units();
    // The schema box and its buttons lie inside their frame, so that the
    // frame's mnemonic reaches the box.
    mGRBSCHEMA = new QGroupBox(QStringLiteral("&Flächenbilanzschema"), this);
    du.place(mGRBSCHEMA, QStringLiteral("GRBSCHEMA"), 7, 4, 335, 31);
    mCMBSCHEMA = new QComboBox(mGRBSCHEMA);
    du.place(mCMBSCHEMA, QStringLiteral("CMBSCHEMA"), 7, 12, 195, 12);
    mCMBSCHEMA->setEditable(true);
    // Typed text is never added to the box as an item.
    mCMBSCHEMA->setInsertPolicy(QComboBox::NoInsert);
    mCMBSCHEMA->setMaxVisibleItems(20);
    mPBNEU = button(mGRBSCHEMA, QStringLiteral("PBNEU"), QStringLiteral("&Neu..."), 209, 11, 56, 14);
    mPBLOESCHEN = button(mGRBSCHEMA, QStringLiteral("PBLOESCHEN"), QStringLiteral("&Löschen"), 270, 11, 56, 14);

    mTRVSCHEMA = new QTreeWidget(this);
    du.place(mTRVSCHEMA, QStringLiteral("TRVSCHEMA"), kTree.x(), kTree.y(), kTree.width(), kTree.height());
    mTRVSCHEMA->setHeaderHidden(true);
    mTRVSCHEMA->setRootIsDecorated(true);
    mTRVSCHEMA->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree only signals a context-menu request; it shows no menu of its own.
    mTRVSCHEMA->setContextMenuPolicy(Qt::CustomContextMenu);
    // Long names scroll sideways instead of being cut.
    mTRVSCHEMA->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    mTRVSCHEMA->header()->setStretchLastSection(false);

    mGRBFLAECHEN = new QGroupBox(QStringLiteral("Flächen"), this);
    du.place(mGRBFLAECHEN, QStringLiteral("GRBFLAECHEN"), kAreaFrame.x(), kAreaFrame.y(), kAreaFrame.width(),
             kAreaFrame.height());
    // The list is a child of the window, not of its frame, so both take window coordinates.
    // kAreaList lies within kAreaFrame, and both are shifted by the same amount.
    mLSTFLAECHEN = new QListWidget(this);
    du.place(mLSTFLAECHEN, QStringLiteral("LSTFLAECHEN"), kAreaList.x(), kAreaList.y(), kAreaList.width(),
             kAreaList.height());

    mPBABBRUCH = button(this, QStringLiteral("PBABBRUCH"), QStringLiteral("&Ok"), kOk.x(), kOk.y(), kOk.width(),
                        kOk.height());

    setWindowTitle(QStringLiteral("Flächenbilanzen verwalten"));
    // Starting at the design size leaves the anchored controls where the constructor placed them.
    resize(sizeHint());
}

QPushButton *WDTAFLBILDEF_FRM::button(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                                      int width, int height)
{
    auto *control = new QPushButton(caption, parent);
    units().place(control, name, x, y, width, height);
    control->setAutoDefault(false);
    connect(control, &QPushButton::clicked, this, [this, name] { frame::dispatchMenuCommand(this, {0, name, nullptr}); });
    return control;
}

QVariant WDTAFLBILDEF_FRM::CMBSCHEMA() const
{
    const int index = mCMBSCHEMA->currentIndex();
    return index < 0 ? QVariant() : mCMBSCHEMA->itemData(index);
}

void WDTAFLBILDEF_FRM::CMBSCHEMA(const QVariant &value)
{
    // findData gives -1 for an unknown value, which leaves the box without a current item.
    mCMBSCHEMA->setCurrentIndex(mCMBSCHEMA->findData(value));
}

QVariant WDTAFLBILDEF_FRM::LSTFLAECHEN() const
{
    const QListWidgetItem *entry = mLSTFLAECHEN->currentItem();
    return entry ? QVariant(balances::arealist::code(entry)) : QVariant();
}

void WDTAFLBILDEF_FRM::LSTFLAECHEN(const QVariant &value)
{
    // The first entry with that key number becomes current. When no entry has it, the list has no
    // current row.
    for (int row = 0; row < mLSTFLAECHEN->count(); ++row) {
        if (balances::arealist::code(mLSTFLAECHEN->item(row)) == value.toString()) {
            mLSTFLAECHEN->setCurrentRow(row);
            return;
        }
    }
    mLSTFLAECHEN->setCurrentRow(-1);
}

QSize WDTAFLBILDEF_FRM::sizeHint() const
{
    return units().size(kWidth, kHeight);
}

void WDTAFLBILDEF_FRM::resizeEvent(QResizeEvent *event)
{
    frame::DataWindow::resizeEvent(event);
    placeAnchored();
}

// grow and rise are how far the window exceeds the design size in pixels. Example: a window 40
// pixels wider than units().x(349) widens the tree by 40 and moves the area list, its frame and
// "&Ok" 40 pixels right. qMax keeps widths and heights from going negative when the window is
// smaller than the design. The schema frame is never moved.
void WDTAFLBILDEF_FRM::placeAnchored()
{
    const kv::DialogUnits &du = units();
    const int grow = width() - du.x(kWidth);
    const int rise = height() - du.y(kHeight);
    const QRect tree = du.rect(kTree.x(), kTree.y(), kTree.width(), kTree.height());
    mTRVSCHEMA->setGeometry(tree.x(), tree.y(), qMax(0, tree.width() + grow), qMax(0, tree.height() + rise));
    for (auto [control, design] : {std::pair{static_cast<QWidget *>(mGRBFLAECHEN), kAreaFrame},
                                   std::pair{static_cast<QWidget *>(mLSTFLAECHEN), kAreaList}}) {
        const QRect placed = du.rect(design.x(), design.y(), design.width(), design.height());
        control->setGeometry(placed.x() + grow, placed.y(), placed.width(), qMax(0, placed.height() + rise));
    }
    const QRect ok = du.rect(kOk.x(), kOk.y(), kOk.width(), kOk.height());
    mPBABBRUCH->move(ok.x() + grow, ok.y() + rise);
}
