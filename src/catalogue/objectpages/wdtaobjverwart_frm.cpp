/*
 * Builds the type page's form in dialog units. The three type rows come from a table: each is a
 * checkable picture button in an exclusive group, with a bold name and a wrapped description. Four
 * check boxes and the command label and edit follow at the right. The button group takes the
 * object name of FLAECHE and the command edit that of BEFEHL, and the button ids are the type
 * values 1, 2 and 3. connectControls runs last, once every control exists.
 */
#include "catalogue/objectpages/wdtaobjverwart_frm.h"

#include "catalogue/services/designationtable.h"

#include "frame/resources/resourceclasses.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One type button with its name and what it stands for, one row of the group.
struct TypeRow
{
    // The type value is the button's id in the group; less one, it is the row's index into the
    // arrays.
    int value;
    const char *button;
    const char *name;
    const char *nameLabel;
    const char *info;
    const char *infoLabel;
};

// The values must run from 1 to 3 without gaps, since each row fills the arrays at value - 1.
constexpr TypeRow kTypeRows[] = {
    {1, "RDBFLAECHE", "flächenhaft", "FTFLAECHE",
     "alle Festsetzungen, die durch eine geschlossene Kontur definiert werden, z.B. Wohngebiete, Grünflächen etc.",
     "FTFLINFO"},
    {2, "RDBLINIE", "linear", "FTLINEAR",
     "alle Festsetzungen, die keine geschlossenen Konturen erfordern, z.B. Baulinien, Baugrenzen etc.", "FTLIINFO"},
    {3, "RDBPUNKT", "punktförmig", "FTPUNKT",
     "Festsetzungen, die an einem bestimmten Punkt getroffen werden, z.B. Bäume", "FTPUINFO"},
};

// The picture each type button shows, from the program's resources.
QIcon typePicture(int value)
{
    switch (value) {
    case 1: return QIcon(BMPOVFLAECHE1().pixmap());
    case 2: return QIcon(BMPOBJVERWLINIE().pixmap());
    // The point picture is an icon resource and the other two are bitmaps; any value other than 1
    // or 2 also gets the point icon.
    default: return ICOOBJVERWPUNKT().icon();
    }
}

} // namespace

WDTAOBJVERWART_FRM::WDTAOBJVERWART_FRM(QWidget *owner, int id)
    : catalogue::CataloguePage(owner, id, QStringLiteral("WDTAOBJVERWART_FRM"))
{
    const kv::DialogUnits &du = units();
    const QString typeField = catalogue::field::FLAECHE.toString();

    mFLAECHEBOX = new QGroupBox(QStringLiteral("Festsetzungstyp"), this);
    du.place(mFLAECHEBOX, typeField, 6, 4, 236, 163);
    mFLAECHE = new QButtonGroup(mFLAECHEBOX);
    mFLAECHE->setObjectName(typeField);
    mFLAECHE->setExclusive(true);

    QPushButton *buttons[3];
    QLabel *names[3];
    QLabel *infos[3];
    for (const TypeRow &row : kTypeRows) {
        const int index = row.value - 1;
        // Rows start at 18 and are 49 units apart. For the line row, top is 67: its button sits at
        // y 63, its name at 64 and its text from 74 to 100.
        const int top = 18 + index * 49;
        // The group box holds its buttons and texts: placed relative to it.
        auto *button = new QPushButton(mFLAECHEBOX);
        du.place(button, QString::fromLatin1(row.button), 8, top - 4, 32, 30);
        button->setCheckable(true);
        button->setAccessibleName(QString::fromUtf8(row.name));
        button->setIcon(typePicture(row.value));
        // The icon side is read from the button's size after place has turned dialog units into
        // pixels. It leaves 5 pixels on each side of the smaller extent.
        const int side = qMin(button->width(), button->height()) - 10;
        button->setIconSize(QSize(side, side));
        // In a dialog, Enter would press a focused auto-default button; the type buttons are kept
        // out of that role.
        button->setAutoDefault(false);
        mFLAECHE->addButton(button, row.value);

        auto *name = new QLabel(QString::fromUtf8(row.name), mFLAECHEBOX);
        du.place(name, QString::fromLatin1(row.nameLabel), 46, top - 3, 184, 9);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);

        auto *info = new QLabel(QString::fromUtf8(row.info), mFLAECHEBOX);
        du.place(info, QString::fromLatin1(row.infoLabel), 46, top + 7, 184, 26);
        info->setWordWrap(true);
        info->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        buttons[index] = button;
        names[index] = name;
        infos[index] = info;
    }
    mRDBFLAECHE = buttons[0];
    mRDBLINIE = buttons[1];
    mRDBPUNKT = buttons[2];
    mFTFLAECHE = names[0];
    mFTLINEAR = names[1];
    mFTPUNKT = names[2];
    mFTFLINFO = infos[0];
    mFTLIINFO = infos[1];
    mFTPUINFO = infos[2];

    // Every check box shares the right column, at x 252 and 141 units wide; only the y differs.
    const auto checkBox = [&](const char *name, const char *text, int y) {
        auto *box = new QCheckBox(QString::fromUtf8(text), this);
        du.place(box, QString::fromLatin1(name), 252, y, 141, 12);
        return box;
    };
    mCHKSYMB = checkBox("CHKSYMB", "Symbol zusätzlich einfügen", 14);
    mCHKINSEL = checkBox("CHKINSEL", "Inseln erkennen", 28);
    mCHKINSEL->setToolTip(QStringLiteral("Ermöglicht die automatische Erkennung von innenliegenden Zonara-Flächen als Insel"));
    mCHKUEBERLAGERUNG = checkBox("CHKUEBERLAGERUNG", "Überlagerungsfläche", 42);
    mCHKBEFEHL = checkBox("CHKBEFEHL", "durch Befehl definiertes Objekt", 112);

    mFTBEFEHL = new QLabel(QStringLiteral("Befehl:"), this);
    du.place(mFTBEFEHL, QStringLiteral("FTBEFEHL"), 252, 130, 28, 9);
    mBEFEHL = new QLineEdit(this);
    du.place(mBEFEHL, catalogue::field::BEFEHL.toString(), 282, 128, 111, 12);
    mFTBEFEHL->setBuddy(mBEFEHL);

    connectControls();
}

QSize WDTAOBJVERWART_FRM::sizeHint() const
{
    return units().size(399, 173);
}
