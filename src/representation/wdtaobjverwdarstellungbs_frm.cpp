// The controls of the wide/narrow page, placed in dialog units: two frames of
// the same size side by side with the same rows.

#include "representation/wdtaobjverwdarstellungbs_frm.h"

#include "platform/cadcontrols/controlsite.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One half of the resource: its place and the names and captions of its controls.
struct HalfResource
{
    // The frame's left edge in dialog units; every other control of the half is placed relative to
    // it.
    int x;
    // The remaining members are object names for place, except caption, which is the frame's
    // visible title.
    const char *frame;
    const char *caption;
    const char *blockLabel;
    const char *block;
    const char *chooseBlock;
    const char *thumbnail;
    const char *lineTypeLabel;
    const char *lineType;
    const char *chooseLineType;
};

// Left half at 6, right at 203: 6 + 189 + 8 = 203, so the two 189-wide frames stand 8 units apart.
constexpr HalfResource kSw{6,        "GRBSW",     "Schwarz-/Weiß-Fassung", "FTBREITSW",  "RS_BLK",
                           "PBSUCHESW", "OCXSW",   "FTSCHMAL_SW",           "BS_LIN_SW", "PBSUCHELTP_SW"};
constexpr HalfResource kColour{203,       "GRBF", "Farbfassung", "FTBREITF", "RS_BLK_F",
                               "PBSUCHEF", "OCXF", "FTSCHMAL_F",  "BS_LIN_F", "PBSUCHELTP_F"};

// The frame runs from y 4 to 140; inside it are labels at 17 and 108, edits and buttons at 27 and
// 118 ending at 39 and 130, and the thumbnail from 44 to 102.
constexpr int kFrameY = 4;
constexpr int kFrameWidth = 189;
constexpr int kFrameHeight = 136;

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QList<QWidget *> WDTAOBJVERWDARSTELLUNGBS_FRM::Half::controls() const
{
    // The same order in which the half lambda creates these controls.
    return {frame, blockLabel, block, chooseBlock, thumbnail, lineTypeLabel, lineType, chooseLineType};
}

WDTAOBJVERWDARSTELLUNGBS_FRM::WDTAOBJVERWDARSTELLUNGBS_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWDARSTELLUNGBS_FRM"))
{
    setWindowTitle(QString());
    const kv::DialogUnits &du = units();
    const auto label = [&](const char *name, const QString &caption, int x, int y) {
        auto *fixedText = new QLabel(caption, this);
        du.place(fixedText, text(name), x + 8, y, 170, 8);
        return fixedText;
    };
    const auto edit = [&](const char *name, int x, int y) {
        auto *field = new QLineEdit(this);
        du.place(field, text(name), x + 8, y, 152, 12);
        return field;
    };
    // The edit spans x + 8 to x + 160 and its button x + 164 to x + 180; for the left half that is
    // 14 to 166 and 170 to 186, inside the frame's 6 to 195.
    const auto button = [&](const char *name, int x, int y) {
        auto *push = new QPushButton(QStringLiteral("..."), this);
        du.place(push, text(name), x + 164, y, 16, 12);
        return push;
    };
    const auto half = [&](const HalfResource &r) {
        Half h;
        // A sibling behind its controls, created first: it switches nothing else.
        h.frame = new QGroupBox(text(r.caption), this);
        du.place(h.frame, text(r.frame), r.x, kFrameY, kFrameWidth, kFrameHeight);
        h.blockLabel = label(r.blockLabel, QStringLiteral("Block für breite Darstellung:"), r.x, 17);
        h.block = edit(r.block, r.x, 27);
        h.blockLabel->setBuddy(h.block);
        h.chooseBlock = button(r.chooseBlock, r.x, 27);
        h.thumbnail = new cadcontrols::ControlSite(this);
        du.place(h.thumbnail, text(r.thumbnail), r.x + 8, 44, 99, 58);
        h.lineTypeLabel = label(r.lineTypeLabel, QStringLiteral("Linientyp für schmale Darstellung:"), r.x, 108);
        h.lineType = edit(r.lineType, r.x, 118);
        h.lineTypeLabel->setBuddy(h.lineType);
        h.chooseLineType = button(r.chooseLineType, r.x, 118);
        return h;
    };

    // Created before the halves, so Qt's default tab order runs from the check box through the
    // left column, then the right one; it sits below both frames, which end at 140.
    mCHKDUMMY = new QCheckBox(QStringLiteral("CheckBox"), this);
    du.place(mCHKDUMMY, QStringLiteral("CHKDUMMY"), 6, 160, 60, 10);
    mSw = half(kSw);
    mColour = half(kColour);

    connectControls();
}

QSize WDTAOBJVERWDARSTELLUNGBS_FRM::sizeHint() const
{
    // Width 398 because the right frame ends at 203 + 189 = 392, leaving 6 units as on the left;
    // height 173 because the check box ends at 170.
    return units().size(398, 173);
}
