#include "options/wdlgextrasallgemein_frm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A control of the page: named, placed in dialog units, with its tool tip and
// the longer description the status bar shows.
template<typename Control>
Control *control(MyDialogWindow *page, const QString &caption, const char *name, QRect place, const char *tip = "",
                 const char *description = "")
{
    auto *made = new Control(caption, page);
    page->units().place(made, QString::fromLatin1(name), place.x(), place.y(), place.width(), place.height());
    made->setToolTip(QString::fromUtf8(tip));
    made->setStatusTip(QString::fromUtf8(description));
    return made;
}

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
    mCHKB_CONFIRMCLOSE = control<QCheckBox>(this, QStringLiteral("Programmende bestätigen"), "CHKB_CONFIRMCLOSE",
                                            {12, 12, 260, 10},
                                            "Anklicken, um versehentliches Beenden von Zonara zu vermeiden",
                                            "Auswählen, um versehentliches Beenden von Zonara zu vermeiden");
    mCHKB_SIZE = control<QCheckBox>(this, QStringLiteral("Fenstergröße und -position merken"), "CHKB_SIZE",
                                    {12, 27, 260, 10}, "Anklicken, um Fensterzustand beim Programmende zu sichern");
    mCHKCLOSEACAD = control<QCheckBox>(this, QStringLiteral("Schließen von AutoCAD Map  bestätigen"), "CHKCLOSEACAD",
                                       {12, 42, 260, 10},
                                       "Anklicken, um AutoCAD Map nicht automatisch bei Programmende zu schließen",
                                       "Anklicken, wenn AutoCAD Map nicht automatisch mit Zonara beendet werden soll");

    mRBGSCHRIFTART = control<QGroupBox>(this, QStringLiteral("Schriftart für Eingabefelder"), "RBGSCHRIFTART",
                                        {7, 62, 279, 76});
    mRDBWINDOWS = control<QRadioButton>(this, QStringLiteral("Windows-Standard"), "RDBWINDOWS", {17, 80, 95, 10},
                                        "Schriftart mit proportionaler Zeichengröße, erschwert Lesbarkeit",
                                        "wählt Proportionalschrift");
    mSLEWINDOWS = sample(this, "SLEWINDOWS", 78);
    mRDBZONARA = control<QRadioButton>(this, QStringLiteral("Zonara-Standard"), "RDBZONARA", {17, 99, 95, 10},
                                       "Schriftart mit fester Zeichengröße, erleichtert Lesbarkeit",
                                       "Schriftart mit fester Zeichengröße");
    mSLEZONARA = sample(this, "SLEZONARA", 97);
    mRDBANDERE = control<QRadioButton>(this, QStringLiteral("Andere"), "RDBANDERE", {17, 118, 60, 10},
                                       "beliebige Schrift auswählen", "beliebige Schriftart");
    mPBFONT = control<QPushButton>(this, QStringLiteral("..."), "PBFONT", {106, 116, 18, 14},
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
    const int id = mChoices->checkedId();
    return id > 0 ? QString::number(id) : QString();
}

void WDLGEXTRASALLGEMEIN_FRM::setFontChoice(const QString &value)
{
    if (QAbstractButton *button = mChoices->button(value.toInt()))
        button->setChecked(true);
}
