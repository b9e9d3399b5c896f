// The controls of the offset-polyline page, placed in dialog units: two frames
// of the same size side by side, each with two labelled edits.

#include "representation/wdtaobjverwvp_frm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kFrameY = 6;
constexpr int kFrameWidth = 189;
constexpr int kFrameHeight = 58;
constexpr int kLeftFrame = 6;
constexpr int kRightFrame = 203;

} // namespace

WDTAOBJVERWVP_FRM::WDTAOBJVERWVP_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWVP_FRM"))
{
    const kv::DialogUnits &du = units();
    const QString kDistance = QStringLiteral("Abstand vom Rand:");
    const QString kWidth = QStringLiteral("Polylinienbreite:");
    const auto frame = [&](const QString &name, const QString &caption, int x) {
        // A sibling behind its controls, created first: it switches nothing else.
        auto *box = new QGroupBox(caption, this);
        du.place(box, name, x, kFrameY, kFrameWidth, kFrameHeight);
        return box;
    };
    // A label and its edit, one row of a frame.
    const auto row = [&](const QString &labelName, const QString &caption, const QString &editName, int x, int y,
                         QLabel *&label) {
        label = new QLabel(caption, this);
        du.place(label, labelName, x + 10, kFrameY + 18 + y + 2, 80, 8);
        auto *edit = new QLineEdit(this);
        du.place(edit, editName, x + 96, kFrameY + 18 + y, 60, 12);
        label->setBuddy(edit);
        return edit;
    };

    mCHKDUMMY = new QCheckBox(QStringLiteral("CheckBox"), this);
    du.place(mCHKDUMMY, QStringLiteral("CHKDUMMY"), 6, 156, 60, 10);

    mGRB5 = frame(QStringLiteral("GRB5"), QStringLiteral("Schwarz-/Weiß - Fassung"), kLeftFrame);
    mRS_VSZP2 = row(QStringLiteral("TXTVERSATZ1"), kDistance, QStringLiteral("RS_VSZP2"), kLeftFrame, 0, mTXTVERSATZ1);
    mRS_PW_2 = row(QStringLiteral("TXTBREITE1"), kWidth, QStringLiteral("RS_PW_2"), kLeftFrame, 18, mTXTBREITE1);

    mGRB4 = frame(QStringLiteral("GRB4"), QStringLiteral("Farbfassung"), kRightFrame);
    mRS_VSZP1 = row(QStringLiteral("TXTVERSATZF"), kDistance, QStringLiteral("RS_VSZP1"), kRightFrame, 0, mTXTVERSATZF);
    mRS_PW_1 = row(QStringLiteral("TXTBREITEF"), kWidth, QStringLiteral("RS_PW_1"), kRightFrame, 18, mTXTBREITEF);

    connectControls();
}

QSize WDTAOBJVERWVP_FRM::sizeHint() const
{
    return units().size(398, 172);
}
