// The controls of the hatch page, placed in dialog units: the file frame in
// the left column with the generator button below it, the two halves one above
// the other in the right column.

#include "representation/wdtaobjverwschraff_frm.h"

#include "representation/winkelcombo.h"

#include "platform/cadcontrols/controlsite.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One half of the resource: its place and the names and captions of its controls.
struct HalfResource
{
    // The top of the half's frame in dialog units; every other control of the half is placed
    // relative to it.
    int y;
    // Apart from caption, which is the frame's title, the remaining members are the object names
    // passed to place.
    const char *frame;
    const char *caption;
    const char *patternLabel;
    const char *name;
    const char *ignore;
    const char *outer;
    const char *normal;
    const char *angleLabel;
    const char *angle;
    const char *factorLabel;
    const char *factor;
    const char *colourLabel;
    const char *colour;
    const char *colourButton;
    const char *preview;
};

// The black-and-white half starts at top 4 and the colour half at 89; with frames 80 high, this
// leaves 5 units between them.
constexpr HalfResource kSw{4, "GRBOPTIONENSW", "Schwarz-/Weiß-Fassung", "TXTMUSTER", "HPNAME",
                           "RDBIGNORE", "RDBAUSSEN", "RDBNORMAL", "TXTWINKEL", "HPANG", "TXTFAKTOR", "HPSCALE",
                           "FTCOLOR", "HPCOLOR", "PBCOLOR", "OLEHATCHSW"};
constexpr HalfResource kColour{89, "GRBOPTIONEN_F", "Farbfassung", "FTMUSTER_F", "HPNAME_F",
                               "RDBIGNORE_F", "RDBAUSSEN_F", "RDBNORMAL_F", "TXTWINKEL_F", "HPANG_F", "TXTFAKTOR_F",
                               "HPSCALE_F", "FTCOLOR_F", "HPCOLOR_F", "PBCOLOR_F", "OLEHATCH_F"};

// Both halves share x and size; the right column starts at 158, six units right of the file frame,
// which ends at 6 + 146 = 152.
constexpr int kHalfX = 158;
constexpr int kHalfWidth = 234;
constexpr int kHalfHeight = 80;

// The resource strings are taken as UTF-8, so captions with non-ASCII letters such as
// "Schwarz-/Weiß-Fassung" keep them.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QList<QWidget *> WDTAOBJVERWSCHRAFF_FRM::Half::controls() const
{
    return {frame, patternLabel, ignore, outer, normal, angleLabel, factorLabel,
            angle, name,         factor, colour, colourLabel, colourButton};
}

WDTAOBJVERWSCHRAFF_FRM::WDTAOBJVERWSCHRAFF_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWSCHRAFF_FRM"))
{
    const kv::DialogUnits &du = units();

    // A sibling behind its controls, created first: it switches nothing else.
    mRBGMUSTER = new QGroupBox(QStringLiteral("Schraffurmusterdatei"), this);
    du.place(mRBGMUSTER, QStringLiteral("RBGMUSTER"), 6, 4, 146, 146);
    mRDBSW = new QRadioButton(QStringLiteral("s/w"), this);
    du.place(mRDBSW, QStringLiteral("RDBSW"), 12, 17, 30, 10);
    mRDBFARBE = new QRadioButton(QStringLiteral("Farbe"), this);
    du.place(mRDBFARBE, QStringLiteral("RDBFARBE"), 44, 17, 36, 10);
    // The target buttons are children of the page, not of the group box; their QButtonGroup ids 1
    // and 2 are the values RBGMUSTER reads and writes.
    mTarget = new QButtonGroup(this);
    mTarget->addButton(mRDBSW, 1);
    mTarget->addButton(mRDBFARBE, 2);
    mPBLISTE = new QPushButton(QStringLiteral("Liste a&ktualisieren"), this);
    du.place(mPBLISTE, QStringLiteral("PBLISTE"), 82, 15, 64, 14);
    mLSTFILES = new QListWidget(this);
    du.place(mLSTFILES, QStringLiteral("LSTFILES"), 12, 33, 134, 46);
    mFTSCHRAFFMUSTER = new QLabel(QStringLiteral("enthaltene Schraffurmuster"), this);
    du.place(mFTSCHRAFFMUSTER, QStringLiteral("FTSCHRAFFMUSTER"), 12, 83, 134, 8);
    mLSTMUSTER = new QListWidget(this);
    du.place(mLSTMUSTER, QStringLiteral("LSTMUSTER"), 12, 93, 134, 51);
    mFTSCHRAFFMUSTER->setBuddy(mLSTMUSTER);

    // Builds one half from its resource; every control gets the page as its parent, not the frame,
    // and is placed in page coordinates.
    const auto half = [&](const HalfResource &r) {
        Half h;
        h.frame = new QGroupBox(text(r.caption), this);
        du.place(h.frame, text(r.frame), kHalfX, r.y, kHalfWidth, kHalfHeight);
        // The controls sit 8 units in from the frame's left edge and start 12 below its top; for
        // example, the colour half's name edit lands at x 198, y 101.
        const int x = kHalfX + 8;
        const int top = r.y + 12;
        h.patternLabel = new QLabel(QStringLiteral("Muster:"), this);
        du.place(h.patternLabel, text(r.patternLabel), x, top + 2, 30, 8);
        h.name = new QLineEdit(this);
        du.place(h.name, text(r.name), x + 32, top, 110, 12);
        h.patternLabel->setBuddy(h.name);

        h.styles = new QButtonGroup(this);
        // The style buttons stack 12 units apart from top + 17, with group ids 1 to 3 in the order
        // ignore, outer, normal; the black-and-white half's buttons sit at y 33, 45 and 57.
        const auto style = [&](const char *name, const QString &caption, int row) {
            auto *button = new QRadioButton(caption, this);
            du.place(button, text(name), x, top + 17 + 12 * row, 50, 10);
            h.styles->addButton(button, row + 1);
            return button;
        };
        h.ignore = style(r.ignore, QStringLiteral("ignorieren"), 0);
        h.outer = style(r.outer, QStringLiteral("äußerer"), 1);
        h.normal = style(r.normal, QStringLiteral("normal"), 2);

        h.angleLabel = new QLabel(QStringLiteral("Winkel:"), this);
        du.place(h.angleLabel, text(r.angleLabel), x + 62, top + 19, 30, 8);
        h.angle = new WINKELCOMBO(this);
        du.place(h.angle, text(r.angle), x + 94, top + 17, 48, 12);
        h.angleLabel->setBuddy(h.angle);
        h.factorLabel = new QLabel(QStringLiteral("Faktor:"), this);
        du.place(h.factorLabel, text(r.factorLabel), x + 62, top + 35, 30, 8);
        h.factor = new QLineEdit(this);
        du.place(h.factor, text(r.factor), x + 94, top + 33, 48, 12);
        h.factorLabel->setBuddy(h.factor);

        h.colourLabel = new QLabel(QStringLiteral("Schraffurfarbe"), this);
        du.place(h.colourLabel, text(r.colourLabel), x, top + 54, 56, 8);
        h.colour = new QLineEdit(this);
        du.place(h.colour, text(r.colour), x + 62, top + 52, 30, 12);
        h.colourLabel->setBuddy(h.colour);
        h.colourButton = new QPushButton(QStringLiteral("..."), this);
        du.place(h.colourButton, text(r.colourButton), x + 94, top + 52, 14, 12);
        h.colourButton->setToolTip(QStringLiteral("Farbe für Schraffur auswählen"));

        h.preview = new cadcontrols::ControlSite(this);
        // The preview is aligned to the frame's right edge: 158 + 234 - 78 = 314, and with width
        // 72 it ends at 386, six units inside the frame's edge at 392.
        du.place(h.preview, text(r.preview), kHalfX + kHalfWidth - 78, r.y + 10, 72, 64);
        return h;
    };
    // The halves hold copies of the returned pointers, while the widgets themselves are owned by
    // the page as their parent.
    mSw = half(kSw);
    mColour = half(kColour);

    mPBZAGEN = new QPushButton(QStringLiteral("&Schraffurgenerator"), this);
    du.place(mPBZAGEN, QStringLiteral("PBZAGEN"), 6, 154, 80, 14);
    mPBZAGEN->setToolTip(QStringLiteral("Schraffurgenerator in AutoCAD Map"));

    connectControls();
}

QString WDTAOBJVERWSCHRAFF_FRM::RBGMUSTER() const
{
    // checkedId is -1 when no button is checked, which gives an empty string; otherwise the result
    // is "1" or "2".
    return mTarget->checkedId() > 0 ? QString::number(mTarget->checkedId()) : QString();
}

void WDTAOBJVERWSCHRAFF_FRM::RBGMUSTER(const QString &value)
{
    // After trimming, a value that is not 1 or 2 finds no button and changes nothing, since toInt
    // gives 0 for text that is not a number; " 2 " picks the colour button.
    if (QAbstractButton *button = mTarget->button(value.trimmed().toInt()))
        button->setChecked(true);
}

QSize WDTAOBJVERWSCHRAFF_FRM::sizeHint() const
{
    // The height of 173 covers the generator button, which ends at 154 + 14 = 168.
    return units().size(398, 173);
}
