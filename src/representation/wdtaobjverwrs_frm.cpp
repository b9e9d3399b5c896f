// The controls of the edge-signature page, placed in dialog units: two frames
// of the same size side by side with the same rows.

#include "representation/wdtaobjverwrs_frm.h"

#include "frame/resources/pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// One half of the resource: its place and the names and captions of its controls.
struct HalfResource
{
    int x;
    const char *frame;
    const char *caption;
    const char *blockLabel;
    const char *block;
    const char *chooseBlock;
    const char *idealLabel;
    const char *idealCaption;
    const char *ideal;
    const char *minimumLabel;
    const char *minimumCaption;
    const char *minimum;
    const char *offsetLabel;
    const char *offset;
    const char *heading;
    const char *rule;
    // Names of the three caption labels, in the same order as the picture buttons below them.
    const char *captions[3];
    // Names of the three picture buttons; index i becomes button id i + 1, matching the page's
    // kClosed, kWithCorner and kWithoutCorner.
    const char *treatments[3];
    const char *cornerHeading;
    const char *cornerBlockLabel;
    const char *cornerBlock;
    const char *takeOver;
    const char *chooseCornerBlock;
    const char *rotate;
};

// The black-and-white frame keeps its caption as the resource spells it.
constexpr HalfResource kSw{6,
                           "RDBSW", "Scharz-/Weiß-Fassung",
                           "FTNAMESW", "RS_BLK", "PBSUCHEDWGSW",
                           "FTIDEALSW", "Idealabstand zwischen zwei Blöcken:", "RS_EINH",
                           "FTABSTZWISW", "Mindestabstand zwischen zwei Blöcken:", "RS_MIN",
                           "FTABSTRANDSW", "RS_VSZ",
                           "FTDARSTELLUNGSW", "FTLINIEDARSTELLUNGSW",
                           {"FTGESCHLOSSENSW", "FTMITECKSW", "FTOHNEECKSW"},
                           {"RDBKONTURGESCHLOSSENSW", "RDBKONTUROFFENSW", "RDBOHNEECKELEMENTSW"},
                           "FTDARSTELLUNGECKELEMENTSW", "FTECKBLOCKSW", "RS_EBLK_SW",
                           "PBNEHMEEBLKSW", "PBSUCHEEBLKSW", "CHKDREHSW"};
// The colour half sits 197 units right of the black-and-white one (203 - 6), leaving an 8-unit gap
// after the 189-wide left frame.
constexpr HalfResource kColour{203,
                               "RDBF", "Farbfassung",
                               "TXTBLOCK", "RS_BLK_F", "PBSUCHEDWGF",
                               "TXTABSTAND", "Idealabstand zwischen Blöcken:", "RS_EINH_F",
                               "TXTABSTZWI", "Mindestabstand zwischen Blöcken:", "RS_MIN_F",
                               "TXTABSTRAND", "RS_VSZ_F",
                               "FTDARSTELLUNG", "FTLINIEDARSTELLUNG",
                               {"FTGESCHLOSSEN", "FTMITECK", "FTOHNEECK"},
                               {"RDBKONTURGESCHLOSSENF", "RDBKONTUROFFENF", "RDBOHNEECKELEMENTF"},
                               "FTDARSTELLUNGECKELEMENTF", "FTECKBLOCKF", "RS_EBLK_F",
                               "PBNEHMEEBLKF", "PBSUCHEEBLKF", "CHKDREHF"};

// Shared by both halves; index i is the caption and picture of button id i + 1.
constexpr const char *kTreatmentCaptions[3] = {"geschlossen", "mit Eckelement", "ohne Eckelement"};
constexpr const char *kTreatmentPictures[3] = {"BMPOVSYMGESCHL", "BMPOVSYMOFFECK", "BMPOVSYMOFFOHNEECK"};

constexpr int kFrameY = 4;
constexpr int kFrameWidth = 189;
// The frame spans y 4 to 169, inside the 172-unit page height.
constexpr int kFrameHeight = 165;

// The columns of the three picture buttons within a frame.
constexpr int kColumnX[3] = {8, 67, 126};
// Each button is centred in its 56-unit column: (56 - 38) / 2 = 9, so the buttons start 17, 76 and
// 135 units into a frame.
constexpr int kColumnWidth = 56;
constexpr int kButtonWidth = 38;
constexpr int kButtonHeight = 34;

// The offset's sign rule; the polyline-section page states the opposite for the same fields.
const char kOffsetTip[] = "positive Werte = Versatz nach innen, negative Werte = Versatz nach außen";

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// Everything that is on whenever the half is active: block row, ideal spacing, offset, heading,
// rule, captions and picture buttons. The minimum spacing and corner rows are left to their own
// sets because the page switches them by treatment.
QList<QWidget *> WDTAOBJVERWRS_FRM::Half::mainSet() const
{
    QList<QWidget *> set{frame, blockLabel, block, chooseBlock, idealLabel, ideal, offsetLabel, offset, heading, rule};
    for (QLabel *caption : captions)
        set.append(caption);
    for (QToolButton *button : treatments)
        set.append(button);
    return set;
}

QList<QWidget *> WDTAOBJVERWRS_FRM::Half::minimumSet() const
{
    return {minimumLabel, minimum};
}

QList<QWidget *> WDTAOBJVERWRS_FRM::Half::cornerSet() const
{
    return {cornerHeading, cornerBlockLabel, cornerBlock, takeOver, chooseCornerBlock, rotate};
}

// The union of the three sets, used to switch a whole half off at once.
QList<QWidget *> WDTAOBJVERWRS_FRM::Half::controls() const
{
    return mainSet() + minimumSet() + cornerSet();
}

WDTAOBJVERWRS_FRM::WDTAOBJVERWRS_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWRS_FRM"))
{
    const kv::DialogUnits &du = units();
    // Text sits 2 units below its row so the 8-unit label lines up inside a 12-unit edit placed at
    // the row's top.
    const auto label = [&](const char *name, const QString &caption, int x, int y, int width) {
        auto *fixedText = new QLabel(caption, this);
        du.place(fixedText, text(name), x, y + 2, width, 8);
        return fixedText;
    };
    const auto edit = [&](const char *name, int x, int y, int width) {
        auto *field = new QLineEdit(this);
        du.place(field, text(name), x, y, width, 12);
        return field;
    };
    const auto button = [&](const char *name, int x, int y) {
        auto *push = new QPushButton(QStringLiteral("..."), this);
        du.place(push, text(name), x, y, 16, 12);
        return push;
    };
    // A label and the edit of a number, one row of spacings.
    const auto numberRow = [&](const char *labelName, const QString &caption, const char *editName, int x, int y,
                               QLabel *&fixedText) {
        // The label takes 134 units from x + 8 and the 36-unit edit starts at x + 144, so each row
        // ends at x + 180, inside the 189-wide frame; the label comes back through the reference.
        fixedText = label(labelName, caption, x + 8, y, 134);
        QLineEdit *field = edit(editName, x + 144, y, 36);
        fixedText->setBuddy(field);
        return field;
    };
    const auto half = [&](const HalfResource &r) {
        Half h;
        // A sibling behind its controls, created first: it switches nothing else.
        h.frame = new QGroupBox(text(r.caption), this);
        du.place(h.frame, text(r.frame), r.x, kFrameY, kFrameWidth, kFrameHeight);

        h.blockLabel = label(r.blockLabel, QStringLiteral("Block:"), r.x + 8, 16, 30);
        h.block = edit(r.block, r.x + 40, 16, 120);
        h.blockLabel->setBuddy(h.block);
        h.chooseBlock = button(r.chooseBlock, r.x + 164, 16);
        // Spacing rows stand 14 units apart at 31, 45 and 59, below the block row at 16.
        h.ideal = numberRow(r.idealLabel, text(r.idealCaption), r.ideal, r.x, 31, h.idealLabel);
        h.minimum = numberRow(r.minimumLabel, text(r.minimumCaption), r.minimum, r.x, 45, h.minimumLabel);
        h.offset = numberRow(r.offsetLabel, QStringLiteral("Abstand vom Rand:"), r.offset, r.x, 59, h.offsetLabel);
        h.offset->setToolTip(text(kOffsetTip));

        // The rule runs from x + 54, right of the 44-unit heading, to x + 181, at the heading's
        // middle height.
        h.heading = label(r.heading, QStringLiteral("Darstellung"), r.x + 8, 73, 44);
        // A fixed text one unit high with a sunken edge: a rule beside the heading.
        h.rule = new QLabel(this);
        h.rule->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        du.place(h.rule, text(r.rule), r.x + 54, 79, kFrameWidth - 62, 1);
        h.rule->setMinimumHeight(2);

        // One exclusive group per half, so the two halves keep their own pressed treatment.
        h.group = new QButtonGroup(this);
        h.group->setExclusive(true);
        for (int i = 0; i < 3; ++i) {
            QLabel *caption = label(r.captions[i], text(kTreatmentCaptions[i]), r.x + kColumnX[i], 84, kColumnWidth);
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            h.captions.append(caption);
            // A radio button drawn as a push button with its picture.
            auto *picture = new QToolButton(this);
            picture->setCheckable(true);
            picture->setToolButtonStyle(Qt::ToolButtonIconOnly);
            picture->setIcon(frame::Pictures::bitmap(text(kTreatmentPictures[i])));
            du.place(picture, text(r.treatments[i]), r.x + kColumnX[i] + (kColumnWidth - kButtonWidth) / 2, 95,
                     kButtonWidth, kButtonHeight);
            // Uses the pixel size du.place gave the button, so the square icon keeps a 4-pixel
            // margin on each side of the shorter edge; a 60 by 50 pixel button gets a 42-pixel
            // icon.
            const int side = qMin(picture->width(), picture->height()) - 8;
            picture->setIconSize(QSize(side, side));
            // Ids 1 to 3 are the values the page reads and writes through the group.
            h.group->addButton(picture, i + 1);
            h.treatments.append(picture);
        }

        // The corner rows at 132, 143 and 157 fill the frame below the picture buttons, which end
        // at 95 + 34 = 129.
        h.cornerHeading = label(r.cornerHeading, QStringLiteral("Eckelement"), r.x + 8, 132, 60);
        h.cornerBlockLabel = label(r.cornerBlockLabel, QStringLiteral("Block:"), r.x + 8, 143, 30);
        h.cornerBlock = edit(r.cornerBlock, r.x + 40, 143, 102);
        h.cornerBlockLabel->setBuddy(h.cornerBlock);
        // It sits between the 102-unit corner edit, which ends at x + 142, and the chooser at x +
        // 164.
        h.takeOver = new QPushButton(this);
        h.takeOver->setIcon(frame::Pictures::bitmap(u"BMPARROWDOWN"));
        h.takeOver->setToolTip(QStringLiteral("Block von Randsignatur übernehmen"));
        du.place(h.takeOver, text(r.takeOver), r.x + 145, 143, 16, 12);
        h.chooseCornerBlock = button(r.chooseCornerBlock, r.x + 164, 143);
        // An automatic check box with its text on the left.
        h.rotate = new QCheckBox(QStringLiteral("in Winkelmitte drehen:"), this);
        // Right-to-left puts the box after its caption, which ends with a colon as a label would.
        h.rotate->setLayoutDirection(Qt::RightToLeft);
        du.place(h.rotate, text(r.rotate), r.x + 8, 157, 90, 10);
        return h;
    };

    // The placeholder check box is placed before the halves; the page hides it.
    mCHKDUMMY = new QCheckBox(QStringLiteral("CheckBox"), this);
    du.place(mCHKDUMMY, QStringLiteral("CHKDUMMY"), 6, 160, 60, 10);
    mSw = half(kSw);
    mColour = half(kColour);

    // Called once, after both halves are fully built and placed.
    connectControls();
}

// 398 by 172 dialog units, the page's size, turned into pixels by the same units as the controls.
QSize WDTAOBJVERWRS_FRM::sizeHint() const
{
    return units().size(398, 172);
}
