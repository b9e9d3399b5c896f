// The controls of the area page, placed in dialog units: two radio groups of
// the same size side by side, created in the order of their ids. The colour
// group's ids follow another order than its rows; both show the variants in
// the same order from top to bottom.

#include "representation/wdtaobjverwdarstellung_frm.h"

#include "representation/pictureplace.h"

#include "gui/buttongroupvalue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <array>

namespace {

// A radio button of the resource: its name, caption, code and row (-1: hidden).
struct ButtonResource
{
    const char *name;
    const char *caption;
    const char *code;
    int row;
};

// One group of the resource: its place, names and buttons in id order.
struct HalfResource
{
    int x;
    const char *frame;
    const char *caption;
    const char *picture;
    int pictureX;
    std::array<ButtonResource, 10> buttons;
    const char *rule;
    const char *ruleCaption;
    const char *neutral;
};

constexpr int kHidden = -1;

const HalfResource kSw{6, "RBGSW", "Schwarz-/Weiß-Fassung", "BMPSW", 131,
                       {{{"RDBSWNURUMGRENZUNG", "nur Umgrenzung", "UM", 0},
                         {"RDBSWKEINE", "keine", "KO", kHidden},
                         {"RDBSWFFUELL", "Flächenfüllung", "FL", 1},
                         {"RDBSWSCHRAFF", "Schraffur", "HA", 2},
                         {"RDBSWSCHRAFFFUELL", "Flächenfüllung und Schraffur", "HF", 3},
                         {"RDBSWRS", "Randsignatur mit Blöcken", "RS", 4},
                         {"RDBSWVPOLY", "versetzte Polylinie", "PO", 5},
                         {"RDBSWBREITSCHMAL", "breite/schmale Darstellung", "BS", 6},
                         {"RDBSWUMGRENZUNG", "Umgrenzungssignatur", "US", 7},
                         {"RDBSWRSPOLY", "Randsignatur mit Polylinienabschnitten", "PS", 8}}},
                       "FTLINIESW", "LinieSW", "CHKNEUTRAL_SW"};
const HalfResource kColour{203, "RBGFARBE", "Farbfassung", "BMPF", 339,
                           {{{"RDBFKEINE", "keine", "KO", kHidden},
                             {"RDBFNURUMGRENZUNG", "nur Umgrenzung", "UM", 0},
                             {"RDBFFFUELL", "Flächenfüllung", "FL", 1},
                             {"RDBFSCHRAFF", "Schraffur", "HA", 2},
                             {"RDBFSCHRAFFFUELL", "Flächenfüllung und Schraffur", "HF", 3},
                             {"RDBFRS", "Randsignatur mit Blöcken", "RS", 4},
                             {"RDBFRSPOLY", "Randsignatur mit Polylinienabschnitten", "PS", 8},
                             {"RDBFBREITSCHMAL", "breite/schmale Darstellung", "BS", 6},
                             {"RDBFUMGRENZUNG", "Umgrenzungssignatur", "US", 7},
                             {"RDBFVPOLY", "versetzte Polylinie", "PO", 5}}},
                           "FTLINIEF", "LinieF", "CHKNEUTRAL_F"};

constexpr int kFrameY = 4;
constexpr int kFrameWidth = 190;
constexpr int kFrameHeight = 160;
constexpr int kPictureY = 18;
constexpr int kPictureWidth = 43;
constexpr int kPictureHeight = 39;
constexpr int kFirstRow = 16;
constexpr int kRowStep = 13;
constexpr int kPictureRows = 4; // the rows beside the picture stay clear of it

const char kNeutralTip[] =
    "Elemente, die auf dem neutralen Layer gezeichnet werden, sind in der SW- und Farbfassung sichtbar";

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QString WDTAOBJVERWDARSTELLUNG_FRM::Half::value() const
{
    return codeOf(group->checkedButton());
}

void WDTAOBJVERWDARSTELLUNG_FRM::Half::setValue(const QString &value)
{
    // The buttons' ids are their places in the list, from 1; 0 presses none.
    int id = 0;
    for (qsizetype i = 0; i < codes.size() && id == 0; ++i) {
        if (codes.at(i).second == value)
            id = int(i) + 1;
    }
    kv::setButtonGroupValue(group, id);
}

QString WDTAOBJVERWDARSTELLUNG_FRM::Half::codeOf(const QObject *control) const
{
    for (const auto &[button, code] : codes) {
        if (button == control)
            return code;
    }
    return QString();
}

WDTAOBJVERWDARSTELLUNG_FRM::WDTAOBJVERWDARSTELLUNG_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWDARSTELLUNG_FRM"))
{
    const kv::DialogUnits &du = units();
    const auto half = [&](const HalfResource &r) {
        Half h;
        // A sibling behind its controls, created first: it switches nothing else.
        h.frame = new QGroupBox(text(r.caption), this);
        du.place(h.frame, text(r.frame), r.x, kFrameY, kFrameWidth, kFrameHeight);
        h.group = new QButtonGroup(this);
        h.group->setObjectName(text(r.frame));
        h.picture = new representation::PicturePlace(this);
        du.place(h.picture, text(r.picture), r.pictureX, kPictureY, kPictureWidth, kPictureHeight);
        for (const ButtonResource &b : r.buttons) {
            auto *button = new QRadioButton(text(b.caption), this);
            const int row = b.row == kHidden ? 0 : b.row;
            const int width = row < kPictureRows ? r.pictureX - r.x - 12 : kFrameWidth - 14;
            du.place(button, text(b.name), r.x + 8, kFirstRow + row * kRowStep, width, 10);
            h.codes.append({button, text(b.code)});
            h.group->addButton(button, int(h.codes.size()));
            if (b.row == kHidden)
                h.none = button;
        }
        const int bottom = kFirstRow + 9 * kRowStep;
        // A fixed text one unit high with a sunken edge: a rule across the group.
        h.rule = new QLabel(this);
        h.rule->setAccessibleName(text(r.ruleCaption));
        h.rule->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        du.place(h.rule, text(r.rule), r.x + 8, bottom + 6, kFrameWidth - 16, 1);
        h.rule->setMinimumHeight(2);
        h.neutral = new QCheckBox(QStringLiteral("Elemente auf neutralen Layer zeichnen"), this);
        du.place(h.neutral, text(r.neutral), r.x + 8, bottom + 13, kFrameWidth - 16, 10);
        h.neutral->setToolTip(text(kNeutralTip));
        return h;
    };

    mSw = half(kSw);
    mColour = half(kColour);
    mFTDB = new QLabel(QStringLiteral("Datenbankwert"), this);
    du.place(mFTDB, QStringLiteral("FTDB"), 6, kFrameY + kFrameHeight + 1, 80, 8);
    mFTRB = new QLabel(QStringLiteral("Radiobuttonwert"), this);
    du.place(mFTRB, QStringLiteral("FTRB"), 203, kFrameY + kFrameHeight + 1, 80, 8);

    connectControls();
}

QSize WDTAOBJVERWDARSTELLUNG_FRM::sizeHint() const
{
    return units().size(399, 173);
}
