// The controls of the line page, placed in dialog units: the code group with
// its rows and the preview, and the four empty places the sub-pages fill.

#include "representation/wdtaobjverwdarstellunglin_frm.h"

#include "representation/pictureplace.h"
#include "representation/wdtasubaeblock.h"
#include "representation/wdtasubdoppoly.h"
#include "representation/wdtasubdreipoly.h"
#include "representation/wdtasubstellplatz.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// A button of the group: its name, caption, code and row from the top.
struct CodeButton
{
    const char *name;
    const char *caption;
    const char *code;
    int row;
};

// In the order of their ids; the rows differ from it.
constexpr CodeButton kCodeButtons[] = {
    {"RDBSWLINIE", "Polylinie", "MARKI", 1},
    {"RDBSWDOPPELPOLY", "Doppelte Polylinie", "MARKI2", 2},
    {"RDBSWDREIPOLY", "Dreifache Polyline", "MARKI9", 3},
    {"RDBSWPOLYBLOCK", "Polylinie mit Anfangs- und Endblock", "MARKI3", 4},
    {"RDBSWPOLYRS", "Polylinie mit Randsignatur", "MARKI6", 5},
    {"RDBSWPOLYSTP", "Polylinie mit Stellplätzen", "MARK10", 6},
};

// The property that carries a button's code.
constexpr char kCode[] = "lineCode";

// The first three rows stand beside the preview, the others below it and wider.
int rowTop(int row)
{
    return row <= 3 ? 8 + row * 14 : 10 + row * 14;
}

} // namespace

WDTAOBJVERWDARSTELLUNGLIN_FRM::WDTAOBJVERWDARSTELLUNGLIN_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWDARSTELLUNGLIN_FRM"))
{
    const kv::DialogUnits &du = units();

    // A sibling behind its controls, created first: it switches nothing else.
    mRBGSW = new QGroupBox(QStringLiteral("Schwarz-/Weiß- und Farb-Fassung"), this);
    du.place(mRBGSW, QStringLiteral("RBGSW"), 6, 6, 189, 163);

    mBMPSW = new representation::PicturePlace(this);
    du.place(mBMPSW, QStringLiteral("BMPSW"), 148, 19, 42, 40);

    mButtons = new QButtonGroup(this);
    QList<QRadioButton *> buttons;
    for (const CodeButton &b : kCodeButtons) {
        auto *button = new QRadioButton(QString::fromUtf8(b.caption), this);
        du.place(button, QString::fromLatin1(b.name), 14, rowTop(b.row), b.row <= 3 ? 130 : 176, 10);
        button->setProperty(kCode, QString::fromLatin1(b.code));
        mButtons->addButton(button);
        buttons.append(button);
    }
    mRDBSWLINIE = buttons.at(0);
    mRDBSWDOPPELPOLY = buttons.at(1);
    mRDBSWDREIPOLY = buttons.at(2);
    mRDBSWPOLYBLOCK = buttons.at(3);
    mRDBSWPOLYRS = buttons.at(4);
    mRDBSWPOLYSTP = buttons.at(5);
    // The group's value follows a click before the page's handler runs.
    connect(mButtons, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton *button) { mGroupValue = button->property(kCode).toString(); });

    // The places hold the sub-pages only: plain panels, no controls of this form.
    const auto place = [&](const char *name, int y, int height) {
        auto *frame = new QFrame(this);
        du.place(frame, QString::fromLatin1(name), 199, y, 197, height);
        return frame;
    };
    mPlaceParking = place("FRSUBSTELLPLATZ", 6, 163);
    mPlaceBlocks = place("FRSUBAEBLOCK", 6, 147);
    mPlaceDouble = place("FRSUBDOPPOLY", 6, 61);
    mPlaceTriple = place("FRSUBDREIPOLY", 73, 62);

    connectControls();

    // The sub-pages last, on the page's server, each at its place and shown;
    // the page's sub-page check hides those its code has not.
    const auto host = [this](SubPage which, MyDataWindow *sub, const QFrame *place) {
        sub->move(place->pos());
        sub->show();
        mSubPages[which] = sub;
    };
    host(Parking, new WDTASUBSTELLPLATZ(this, 126), mPlaceParking);
    host(Blocks, new WDTASUBAEBLOCK(this, 127), mPlaceBlocks);
    host(Double, new WDTASUBDOPPOLY(this, 128), mPlaceDouble);
    host(Triple, new WDTASUBDREIPOLY(this, 129), mPlaceTriple);
}

void WDTAOBJVERWDARSTELLUNGLIN_FRM::RBGSW(const QString &value)
{
    mGroupValue = value;
    QAbstractButton *match = nullptr;
    for (QAbstractButton *button : mButtons->buttons()) {
        if (button->property(kCode).toString() == value)
            match = button;
    }
    // An exclusive group cannot release its last button: unpress through a non-exclusive one.
    mButtons->setExclusive(false);
    for (QAbstractButton *button : mButtons->buttons())
        button->setChecked(button == match);
    mButtons->setExclusive(true);
}

QList<QWidget *> WDTAOBJVERWDARSTELLUNGLIN_FRM::groupControls() const
{
    return {mRBGSW,         mRDBSWLINIE,  mRDBSWDOPPELPOLY, mRDBSWDREIPOLY,
            mRDBSWPOLYBLOCK, mRDBSWPOLYRS, mRDBSWPOLYSTP,    mBMPSW};
}

QSize WDTAOBJVERWDARSTELLUNGLIN_FRM::sizeHint() const
{
    return units().size(399, 172);
}
