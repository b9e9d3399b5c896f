#include "options/wdlgextras_frm.h"

#include <QPushButton>
#include <QTabWidget>

WDLGEXTRAS_FRM::WDLGEXTRAS_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgExtras_FRM"), true)
{
    SetFormSize(311, 224);
    const kv::DialogUnits &du = units();

    mTABSYSTEM = new QTabWidget(this);
    du.place(mTABSYSTEM, QStringLiteral("TABSYSTEM"), 5, 6, 300, 188);

    mPBOK = new QPushButton(QStringLiteral("OK"), this);
    du.place(mPBOK, QStringLiteral("PBOK"), 147, 202, 50, 14);
    mPBOK->setToolTip(QStringLiteral("Änderungen speichern und beenden"));
    mPBOK->setDefault(true);

    mPBABBRUCH = new QPushButton(QStringLiteral("Abbrechen"), this);
    du.place(mPBABBRUCH, QStringLiteral("PBABBRUCH"), 201, 202, 50, 14);
    mPBABBRUCH->setToolTip(QStringLiteral("Änderungen verwerfen"));

    mPBSAVE = new QPushButton(QStringLiteral("Ü&bernehmen"), this);
    du.place(mPBSAVE, QStringLiteral("PBSAVE"), 255, 202, 50, 14);
    mPBSAVE->setToolTip(QStringLiteral("Änderungen speichern"));

    connect(mPBOK, &QPushButton::clicked, this, [this] { PBOK(); });
    connect(mPBABBRUCH, &QPushButton::clicked, this, [this] { PBABBRUCH(); });
    connect(mPBSAVE, &QPushButton::clicked, this, [this] { PBSAVE(); });
}
