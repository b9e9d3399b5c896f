#include "acad/wdlgacadclrwahl_frm.h"

#include "platform/cadcontrols/controlsite.h"

#include <QLabel>
#include <QPushButton>

WDLGACADCLRWAHL_FRM::WDLGACADCLRWAHL_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgAcadClrWahl_FRM"), true)
{
    SetFormSize(190, 108);
    setWindowTitle(QStringLiteral("AutoCAD-Farbauswahl"));
    const kv::DialogUnits &du = units();

    mFTFARBINFO = new QLabel(QStringLiteral("Bitte wählen Sie die gewünschte AutoCAD-Farbe aus"), this);
    du.place(mFTFARBINFO, QStringLiteral("FTFARBINFO"), 7, 7, 176, 10);
    mOCXACADCOLOR = new cadcontrols::ControlSite(this);
    du.place(mOCXACADCOLOR, QStringLiteral("OCXACADCOLOR"), 7, 22, 176, 14);
    mFTFARBE = new QLabel(QStringLiteral("Eingestellte Farbe:"), this);
    du.place(mFTFARBE, QStringLiteral("FTFARBE"), 7, 46, 70, 10);
    mFTFARBNR = new QLabel(QStringLiteral("0"), this);
    du.place(mFTFARBNR, QStringLiteral("FTFARBNR"), 80, 46, 40, 10);

    mPBOK = new QPushButton(QStringLiteral("&OK"), this);
    du.place(mPBOK, QStringLiteral("PBOK"), 79, 87, 50, 14);
    mPBOK->setDefault(true);
    mPBCANCEL = new QPushButton(QStringLiteral("&Abbrechen"), this);
    du.place(mPBCANCEL, QStringLiteral("PBCANCEL"), 133, 87, 50, 14);

    connect(mPBOK, &QPushButton::clicked, this, [this] { PBOK(); });
    connect(mPBCANCEL, &QPushButton::clicked, this, [this] { PBCANCEL(); });
}
