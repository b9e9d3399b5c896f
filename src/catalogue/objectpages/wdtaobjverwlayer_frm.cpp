// The controls of the layer page, placed in dialog units on its 399 x 173
// form: the boundary and black-and-white groups above, the colour and neutral
// groups below, each with the same five rows.

#include "catalogue/objectpages/wdtaobjverwlayer_frm.h"

#include "platform/ui/uiservices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// One group of the resource: its place, the names and ids of its controls and its tooltips.
struct GroupResource
{
    // The group's top-left corner in dialog units; the constructor places every control of the
    // group relative to it, with labels 6 units and fields 64 units to the right.
    int x, y;
    int boxId; const char *box; const char *caption;
    int nameLabelId; const char *nameLabel;
    int nameId; const char *name; const char *nameTip;
    int colourLabelId; const char *colourLabel;
    int colourId; const char *colour;
    int colourButtonId; const char *colourButton; const char *colourTip;
    int lineTypeLabelId; const char *lineTypeLabel;
    int lineTypeId; const char *lineType;
    int lineTypeButtonId; const char *lineTypeButton;
    int factorLabelId; const char *factorLabel;
    int factorId; const char *factor;
    int weightLabelId; const char *weightLabel;
    // The record fields are kept apart from the control names because the weight list and the plot
    // box are named CMBL_x_LSTARK and CHKPLOT_x but write L_x_LSTARK and L_x_PLOT. weightTip may
    // be null, and only the neutral group has one.
    int weightId; const char *weight; const char *weightField; const char *weightTip;
    int plotId; const char *plot; const char *plotField;
};

// The size of every group box. With origins at x 3 and 202, two boxes side by side span 3 to 396
// of the 399-wide form. With origins at y 2 and 88, two stacked boxes span 2 to 172 of its 173
// height.
constexpr int kGroupWidth = 194;
constexpr int kGroupHeight = 84;

// The entries are in GroupIndex order (Grenzen, Sw, Farbe, Neutral), because the constructor fills
// mGroups[i] from kGroups[i].
constexpr GroupResource kGroups[] = {
    {3, 2, 102, "GRBGRENZEN", "Flächenbegrenzungen",
     103, "TXTNAMEGRENZEN", 101, "L_G_NAM", "Layername für die Flächengrenzen",
     104, "TXTFARBEGRENZEN", 105, "L_G_FAR", 156, "PBLAYERCLRGRENZEN", "Layerfarbe für die Flächengrenzen auswählen",
     106, "TXTLINIEGRENZEN", 107, "L_G_LTP", 108, "PBSUCHELTPGRENZEN",
     109, "TXTLTFAKTOR", 110, "LTSCALE",
     144, "TXTLTSTAERKE_G", 143, "CMBL_G_LSTARK", "L_G_LSTARK", nullptr,
     149, "CHKPLOT_G", "L_G_PLOT"},
    {202, 2, 111, "GRBSW", "Schwarz-/Weiß-Darstellung",
     112, "TXTNAMESW", 113, "L_S_NAM", "Layername für die Elemente der Schwarz-/Weißfassung",
     114, "TXTFARBESW", 115, "L_S_FAR", 155, "PBLAYERCLRSW", "Layerfarbe für die Schwarz-/Weiß-Fassung auswählen",
     116, "TXTLINIESW", 117, "L_S_LTP", 118, "PBSUCHELTPSW",
     119, "TXTLTFAKTOR1", 120, "LTSCALE_S",
     146, "TXTLTSTAERKE_S", 145, "CMBL_S_LSTARK", "L_S_LSTARK", nullptr,
     150, "CHKPLOT_S", "L_S_PLOT"},
    {3, 88, 121, "GRBFARBE", "Farb-Darstellung",
     122, "TXTNAMEFARBE", 123, "L_F_NAM", "Layername für die Elemente der Farbdarstellung",
     124, "TXTFARBEFARBE", 125, "L_F_FAR", 154, "PBLAYERCLRFARBE", "Layerfarbe für die Farbfassung auswählen",
     126, "TXTLINIEFARBE", 127, "L_F_LTP", 128, "PBSUCHELTPFARBE",
     129, "TXTLTFAKTOR2", 130, "LTSCALE_F",
     148, "TXTLTSTAERKE_F", 147, "CMBL_F_LSTARK", "L_F_LSTARK", nullptr,
     151, "CHKPLOT_F", "L_F_PLOT"},
    {202, 88, 131, "GRBNEUTRAL", "Neutrale Darstellung",
     132, "TXTNAMENEUTRAL", 133, "L_N_NAM",
     "Layername für Elemente, die sowohl in der Schwarz-/Weiß als auch in der Farbfassung angezeigt werden",
     134, "TXTFARBENEUTRAL", 135, "L_N_FAR", 153, "PBLAYERCLRNEUTRAL", "Layerfarbe für die neutrale Darstellung auswählen",
     136, "TXTLINIENEUTRAL", 137, "L_N_LTP", 138, "PBSUCHELTPNEUTRAL",
     139, "TXTLTFAKTOR3", 140, "LTSCALE_N",
     141, "TXTLTSTAERKE_N", 142, "CMBL_N_LSTARK", "L_N_LSTARK", "Linienstärke auf neutralem Layer",
     152, "CHKPLOT_N", "L_N_PLOT"},
};

// The table's names and captions are UTF-8 literals, some with umlauts, so they are converted with
// fromUtf8.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// The box comes first because CataloguePage::switchHalf judges a whole list by the enabled state
// of its first control.
QList<QWidget *> WDTAOBJVERWLAYER_FRM::Group::controls() const
{
    return {box, nameLabel, name, colourLabel, colour, colourButton, lineTypeLabel, lineType, lineTypeButton,
            factorLabel, factor, weightLabel, weight, plot};
}

// Builds the four groups from kGroups, each with the same five rows, and then the text-less
// CHKDUMMY. connectControls runs last, once every child exists, because it finds the controls it
// binds and wires through findChildren.
WDTAOBJVERWLAYER_FRM::WDTAOBJVERWLAYER_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWLAYER_FRM"))
{
    const kv::DialogUnits &du = units();
    // A label sits 2 units below its row's top and is 8 high, so its text lines up with the
    // 12-high edits beside it.
    const auto label = [&](const char *name, const char *caption, int x, int y, int width) {
        auto *fixedText = new QLabel(text(caption), this);
        du.place(fixedText, text(name), x, y + 2, width, 8);
        return fixedText;
    };
    const auto edit = [&](const char *name, int x, int y, int width) {
        auto *field = new QLineEdit(this);
        du.place(field, text(name), x, y, width, 12);
        return field;
    };
    // Every "..." button is 14 by 12. autoDefault is off so that pressing Enter in a field does
    // not press the button.
    const auto button = [&](const char *name, int x, int y) {
        auto *push = new QPushButton(QStringLiteral("..."), this);
        du.place(push, text(name), x, y, 14, 12);
        push->setAutoDefault(false);
        return push;
    };
    // The template "9.99": one digit, the point, two digits, each optional while typed.
    const auto *factorTemplate = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d?(\\.\\d{0,2})?")), this);

    for (int i = 0; i < 4; ++i) {
        const GroupResource &r = kGroups[i];
        Group &g = mGroups[i];
        // For the Sw group at x 202, the labels start at 208 and the fields at 266.
        const int x = r.x + 6;
        const int field = r.x + 64;
        // Created first, so that its frame lies below the controls it surrounds.
        g.box = new QGroupBox(text(r.caption), this);
        du.place(g.box, text(r.box), r.x, r.y, kGroupWidth, kGroupHeight);

        g.name = edit(r.name, field, r.y + 12, 124);
        g.name->setToolTip(text(r.nameTip));
        g.nameLabel = label(r.nameLabel, "Name:", x, r.y + 12, 56);

        // In the colour row, the 24-wide colour edit is followed by its button at field+26, the
        // factor label at field+46 and the 22-wide factor edit at r.x+166. The edit ends at
        // r.x+188, inside the 194-wide box.
        g.colour = edit(r.colour, field, r.y + 29, 24);
        g.colourLabel = label(r.colourLabel, "Farbe:", x, r.y + 29, 56);
        g.colourButton = button(r.colourButton, field + 26, r.y + 29);
        g.colourButton->setToolTip(text(r.colourTip));
        g.factor = edit(r.factor, r.x + 166, r.y + 29, 22);
        g.factor->setValidator(factorTemplate);
        g.factor->setMaxLength(4);
        g.factorLabel = label(r.factorLabel, "Linientypfaktor:", field + 46, r.y + 29, 56);

        // The 106-wide line-type edit is followed by its button at field+110, which is r.x+174 and
        // ends at r.x+188.
        g.lineType = edit(r.lineType, field, r.y + 46, 106);
        g.lineTypeLabel = label(r.lineTypeLabel, "Linientyp:", x, r.y + 46, 56);
        g.lineTypeButton = button(r.lineTypeButton, field + 110, r.y + 46);

        // The weight list is named after its control rather than a record field, so weightField
        // keeps the field the page writes its choice into.
        g.weight = new QComboBox(this);
        du.place(g.weight, text(r.weight), field, r.y + 64, 62, 12);
        if (r.weightTip)
            g.weight->setToolTip(text(r.weightTip));
        g.weightLabel = label(r.weightLabel, "Linienstärke:", x, r.y + 64, 56);
        g.weightField = text(r.weightField);
        // The plot box is 1 unit lower and 10 high, so it lines up with the 12-high weight list
        // beside it.
        g.plot = new QCheckBox(QStringLiteral("Plotten"), this);
        du.place(g.plot, text(r.plot), field + 72, r.y + 65, 48, 10);
        g.plotField = text(r.plotField);

        // Each label is made the buddy of its field, so a label's shortcut moves focus to that
        // field.
        g.nameLabel->setBuddy(g.name);
        g.colourLabel->setBuddy(g.colour);
        g.lineTypeLabel->setBuddy(g.lineType);
        g.factorLabel->setBuddy(g.factor);
        g.weightLabel->setBuddy(g.weight);
    }
    mCHKDUMMY = new QCheckBox(this);
    du.place(mCHKDUMMY, QStringLiteral("CHKDUMMY"), 392, 2, 6, 8);

    // This must come after every control exists, since connectControls binds fields and connects
    // handlers to the children it finds at this moment.
    connectControls();
}

// Traced cases: an invalid QVariant gives 0, 5 gives 5, and 256 warns "VonLayer …" and gives 7.
// Text that is not a number converts to 0 and is therefore warned about as VonBlock.
int WDTAOBJVERWLAYER_FRM::CHKCOLORINDEX(const QVariant &colour)
{
    if (!colour.isValid())
        return 0;
    const int number = colour.toInt();
    if (number != 0 && number != 256)
        return number;
    kv::ui().messages->show({.owner = this,
                             .text = (number == 0 ? QStringLiteral("VonBlock") : QStringLiteral("VonLayer"))
                                 + QStringLiteral(" ist keine gültige Auswahl!\r\nIch setze den Farbwert statt dessen auf 7"),
                             .caption = QStringLiteral("Farbauswahl"),
                             .icon = kv::MessageIcon::Warning});
    return 7;
}

// The form's 399 x 173 dialog units, converted to pixels by the form's units.
QSize WDTAOBJVERWLAYER_FRM::sizeHint() const
{
    return units().size(399, 173);
}
