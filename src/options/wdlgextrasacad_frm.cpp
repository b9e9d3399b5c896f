#include "options/wdlgextrasacad_frm.h"

#include "options/radiogroupvalue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

WDLGEXTRASACAD_FRM::WDLGEXTRASACAD_FRM(WDLGEXTRAS *owner)
    : ExtrasPage(owner, QStringLiteral("wdlgExtrasACAD_FRM"))
    , mPlotStyles(new QButtonGroup(this))
{
    mCHKBMAXIMIZEACAD = place(new QCheckBox(QStringLiteral("&AutoCAD-Bildschirm beim Start maximieren"), this),
                              "CHKBMAXIMIZEACAD", {12, 12, 200, 10});

    mFT_PROTOTYP = place(new QLabel(QStringLiteral("Zeichnungsvorlagendatei:"), this), "FT_PROTOTYP", {12, 32, 86, 8});
    mSLEPROTOTYP = place(new QLineEdit(this), "SLEPROTOTYP", {100, 29, 160, 14},
                         "In der Zeichnungsvorlagendatei sind Informationen über Bemaßungs- und Textstile gespeichert");
    mPB_PROTOTYP = place(new QPushButton(QStringLiteral("..."), this), "PB_PROTOTYP", {264, 29, 18, 14},
                         "Zeichnungsvorlagendatei suchen");

    mFTPROFIL = place(new QLabel(QStringLiteral("Benutzerprofil:"), this), "FTPROFIL", {12, 51, 86, 8});
    mSLEPROFIL = place(new QLineEdit(this), "SLEPROFIL", {100, 48, 182, 14},
                       "Benutzerprofil für Zonara, in dem Änderungen im Supportpfad gespeichert werden");

    mRBGPLOTSTIL = place(new QGroupBox(QStringLiteral("Verzeichnis für Plotstiltabellen"), this), "RBGPLOTSTIL",
                         {7, 72, 279, 66});
    mRBZA = place(new QRadioButton(QStringLiteral("Zonara - Verzeichnis"), this), "RBZA", {17, 86, 150, 10});
    mRBPROJEKT = place(new QRadioButton(QStringLiteral("Aktuelles Projektverzeichnis"), this), "RBPROJEKT",
                       {17, 101, 150, 10});
    mRBFREI = place(new QRadioButton(QStringLiteral("freies Verzeichnis"), this), "RBFREI", {17, 118, 76, 10});
    mSLEFREI = place(new QLineEdit(this), "SLEFREI", {95, 116, 160, 14});
    mPBFREI = place(new QPushButton(QStringLiteral("..."), this), "PBFREI", {259, 116, 18, 14});

    mPBSTANDARD = place(new QPushButton(QStringLiteral("Standard"), this), "PBSTANDARD", {232, 148, 50, 14},
                        "Setzt Standardeinstellungen");

    mPlotStyles->addButton(mRBZA, 0);
    mPlotStyles->addButton(mRBPROJEKT, 1);
    mPlotStyles->addButton(mRBFREI, 2);

    for (QLineEdit *field : {mSLEPROTOTYP, mSLEPROFIL, mSLEFREI})
        connect(field, &QLineEdit::textChanged, this, [this] { EDITCHANGE(); });
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             mCHKBMAXIMIZEACAD, mPB_PROTOTYP, mRBZA, mRBPROJEKT, mRBFREI, mPBFREI, mPBSTANDARD})
        connect(button, &QAbstractButton::clicked, this, [this, button] { BUTTONCLICK(button); });
}

QString WDLGEXTRASACAD_FRM::plotStyleChoice() const
{
    return options::radioGroupValue(*mPlotStyles);
}

void WDLGEXTRASACAD_FRM::setPlotStyleChoice(const QString &value)
{
    options::setRadioGroupValue(*mPlotStyles, value);
}
