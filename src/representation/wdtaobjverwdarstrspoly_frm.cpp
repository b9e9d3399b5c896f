// The controls of the polyline-section page, placed in dialog units: two
// frames of the same size side by side with the same rows.

#include "representation/wdtaobjverwdarstrspoly_frm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// One half of the resource: its place and the names and captions of its controls.
struct HalfResource
{
    int x;
    const char *frame;
    const char *caption;
    const char *offsetLabel;
    const char *offsetCaption;
    const char *offset;
    const char *rule;
    const char *idealLabel;
    const char *ideal;
    const char *widthLabel;
    const char *width;
};

// The offset label keeps the double colon of the black-and-white half.
constexpr HalfResource kSw{6, "RBGSW", "Schwarz-/Weiß-Fassung",
                           "FTABSTANDSW", "Abstand vom Rand::", "RS_VSZ",
                           "FTLINIESW",
                           "FTIDEALSW", "RS_EINH",
                           "FTLBREITESW", "RS_PW_2"};
constexpr HalfResource kColour{203, "RBG_F", "Farb-Fassung",
                               "FTABSTAND_F", "Abstand vom Rand:", "RS_VSZ_F",
                               "FTLINIE_F",
                               "FTIDEAL_F", "RS_EINH_F",
                               "FTLBREITE_F", "RS_PW_1"};

constexpr int kFrameY = 6;
constexpr int kFrameWidth = 189;
constexpr int kFrameHeight = 88;

// The offset's sign rule; the edge-signature page states the opposite for the same fields.
const char kOffsetTip[] = "positive Werte = Versatz nach außen, negative Werte = Versatz nach innen";

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QList<QWidget *> WDTAOBJVERWDARSTRSPOLY_FRM::Half::controls() const
{
    return {frame, offsetLabel, offset, rule, idealLabel, ideal, widthLabel, width};
}

WDTAOBJVERWDARSTRSPOLY_FRM::WDTAOBJVERWDARSTRSPOLY_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWDARSTRSPOLY_FRM"))
{
    const kv::DialogUnits &du = units();
    const auto label = [&](const char *name, const QString &caption, int x, int y) {
        auto *fixedText = new QLabel(caption, this);
        du.place(fixedText, text(name), x + 10, y + 2, 80, 8);
        return fixedText;
    };
    const auto edit = [&](const char *name, int x, int y) {
        auto *field = new QLineEdit(this);
        du.place(field, text(name), x + 96, y, 60, 12);
        return field;
    };
    const auto half = [&](const HalfResource &r) {
        Half h;
        // A sibling behind its controls, created first: it switches nothing else.
        h.frame = new QGroupBox(text(r.caption), this);
        du.place(h.frame, text(r.frame), r.x, kFrameY, kFrameWidth, kFrameHeight);
        const int top = kFrameY + 18;
        h.offset = edit(r.offset, r.x, top);
        h.offset->setToolTip(text(kOffsetTip));
        h.offsetLabel = label(r.offsetLabel, text(r.offsetCaption), r.x, top);
        // A fixed text one unit high with a sunken edge: a rule across the frame.
        h.rule = new QLabel(this);
        h.rule->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        du.place(h.rule, text(r.rule), r.x + 10, top + 20, kFrameWidth - 20, 1);
        h.rule->setMinimumHeight(2);
        h.ideal = edit(r.ideal, r.x, top + 28);
        h.idealLabel = label(r.idealLabel, QStringLiteral("Ideallänge:"), r.x, top + 28);
        h.width = edit(r.width, r.x, top + 46);
        h.widthLabel = label(r.widthLabel, QStringLiteral("Linienbreite:"), r.x, top + 46);
        h.offsetLabel->setBuddy(h.offset);
        h.idealLabel->setBuddy(h.ideal);
        h.widthLabel->setBuddy(h.width);
        return h;
    };

    mCHKDUMMY = new QCheckBox(QStringLiteral("CheckBox"), this);
    du.place(mCHKDUMMY, QStringLiteral("CHKDUMMY"), 6, 156, 60, 10);
    mSw = half(kSw);
    mColour = half(kColour);

    connectControls();
}

QSize WDTAOBJVERWDARSTRSPOLY_FRM::sizeHint() const
{
    return units().size(398, 172);
}
