// The controls of the double polyline sub-page and the layout it shares with
// the triple one, placed in dialog units.

#include "representation/wdtasubdoppoly_frm.h"

#include "gui/fieldbinding.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace representation {

namespace {

// The picture "999.99" of the offsets: up to three places, a point and up to two decimals.
const QRegularExpression kOffsetPicture(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,2})?"));

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

int ExtraPolylineControls::sideClicked(const catalogue::ControlEvent &event) const
{
    return event.is(right) ? 1 : event.is(left) ? -1 : 0;
}

ExtraPolylineControls buildExtraPolyline(SubPage &page, const ExtraPolylineNames &names)
{
    const kv::DialogUnits &du = page.units();
    ExtraPolylineControls c;
    // A sibling behind its controls, created first: it switches nothing else.
    c.frame = new QGroupBox(text(names.caption), &page);
    du.place(c.frame, text(names.side) + QStringLiteral("_FRAME"), 0, 0, 192, 57);
    c.side = new QButtonGroup(&page);
    c.side->setObjectName(text(names.side));

    c.offsetLabel = new QLabel(QStringLiteral("Versatz:"), &page);
    du.place(c.offsetLabel, text(names.offsetLabel), 10, 17, 34, 8);
    c.offset = new QLineEdit(&page);
    du.place(c.offset, text(names.offset), 48, 15, 60, 12);
    c.offset->setValidator(new QRegularExpressionValidator(kOffsetPicture, c.offset));
    c.offsetLabel->setBuddy(c.offset);

    c.widthLabel = new QLabel(QStringLiteral("Breite:"), &page);
    du.place(c.widthLabel, text(names.widthLabel), 10, 37, 34, 8);
    c.width = new QLineEdit(&page);
    du.place(c.width, text(names.width), 48, 35, 60, 12);
    c.widthLabel->setBuddy(c.width);

    c.right = new QRadioButton(QStringLiteral("rechts"), &page);
    du.place(c.right, text(names.right), 126, 16, 56, 10);
    c.left = new QRadioButton(QStringLiteral("links"), &page);
    du.place(c.left, text(names.left), 126, 36, 56, 10);
    c.side->addButton(c.right, 1);
    c.side->addButton(c.left, 2);
    kv::FieldBinding::setButtonValue(c.right, 1);
    kv::FieldBinding::setButtonValue(c.left, -1);
    return c;
}

} // namespace representation

WDTASUBDOPPOLY_FRM::WDTASUBDOPPOLY_FRM(catalogue::CataloguePage *page, int id)
    : representation::SubPage(page, id, QStringLiteral("wdtaSubDopPoly_FRM"))
{
    setFormSize(192, 57);
    mControls = representation::buildExtraPolyline(
        *this, {"Doppelte Polyline (Farbdarstellung)", "RSFP1VSZ", "FTSWVERSATZ", "RSFP1ABR", "FTSWBREITE",
                "RSFP1BREIT", "RDBVERSRECHTS", "RDBVERSLINKS"});
    connectControls();
}
