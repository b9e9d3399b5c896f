#include "options/wdlgextrasallgemein_frm.h"

#include "options/radiogroupvalue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A read-only field that shows the sample text in a font choice's font.
QLineEdit *sample(MyDialogWindow *page, const char *name, int y)
{
    auto *field = new QLineEdit(page);
    field->setReadOnly(true);
    page->units().place(field, QString::fromLatin1(name), 130, y, 146, 14);
    return field;
}

} // namespace

WDLGEXTRASALLGEMEIN_FRM::WDLGEXTRASALLGEMEIN_FRM(WDLGEXTRAS *owner)
    : ExtrasPage(owner, QStringLiteral("wdlgExtrasAllgemein_FRM"))
    , mChoices(new QButtonGroup(this))
{
    mCHKB_CONFIRMCLOSE = place(new QCheckBox(QStringLiteral("Programmende bestätigen"), this), "CHKB_CONFIRMCLOSE",
                               {12, 12, 260, 10}, "Anklicken, um versehentliches Beenden von Zonara zu vermeiden",
                               "Auswählen, um versehentliches Beenden von Zonara zu vermeiden");
    mCHKB_SIZE = place(new QCheckBox(QStringLiteral("Fenstergröße und -position merken"), this), "CHKB_SIZE",
                       {12, 27, 260, 10}, "Anklicken, um Fensterzustand beim Programmende zu sichern");
    mCHKCLOSEACAD = place(new QCheckBox(QStringLiteral("Schließen von AutoCAD Map  bestätigen"), this), "CHKCLOSEACAD",
                          {12, 42, 260, 10},
                          "Anklicken, um AutoCAD Map nicht automatisch bei Programmende zu schließen",
                          "Anklicken, wenn AutoCAD Map nicht automatisch mit Zonara beendet werden soll");

    mRBGSCHRIFTART = place(new QGroupBox(QStringLiteral("Schriftart für Eingabefelder"), this), "RBGSCHRIFTART",
                           {7, 62, 279, 76});
    mRDBWINDOWS = place(new QRadioButton(QStringLiteral("Windows-Standard"), this), "RDBWINDOWS", {17, 80, 95, 10},
                        "Schriftart mit proportionaler Zeichengröße, erschwert Lesbarkeit", "wählt Proportionalschrift");
    mSLEWINDOWS = sample(this, "SLEWINDOWS", 78);
    mRDBZONARA = place(new QRadioButton(QStringLiteral("Zonara-Standard"), this), "RDBZONARA", {17, 99, 95, 10},
                       "Schriftart mit fester Zeichengröße, erleichtert Lesbarkeit",
                       "Schriftart mit fester Zeichengröße");
    mSLEZONARA = sample(this, "SLEZONARA", 97);
    mRDBANDERE = place(new QRadioButton(QStringLiteral("Andere"), this), "RDBANDERE", {17, 118, 60, 10},
                       "beliebige Schrift auswählen", "beliebige Schriftart");
    mPBFONT = place(new QPushButton(QStringLiteral("..."), this), "PBFONT", {106, 116, 18, 14},
                    "Schriftart-Auswahl aufrufen");
    mSLEANDERE = sample(this, "SLEANDERE", 116);

    mChoices->addButton(mRDBWINDOWS, 1);
    mChoices->addButton(mRDBZONARA, 2);
    mChoices->addButton(mRDBANDERE, 3);

    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             mCHKB_CONFIRMCLOSE, mCHKB_SIZE, mCHKCLOSEACAD, mRDBWINDOWS, mRDBZONARA, mRDBANDERE, mPBFONT})
        connect(button, &QAbstractButton::clicked, this, [this, button] { BUTTONCLICK(button); });
}

QString WDLGEXTRASALLGEMEIN_FRM::fontChoice() const
{
    return options::radioGroupValue(*mChoices);
}

void WDLGEXTRASALLGEMEIN_FRM::setFontChoice(const QString &value)
{
    options::setRadioGroupValue(*mChoices, value);
}
