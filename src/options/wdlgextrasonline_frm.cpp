#include "options/wdlgextrasonline_frm.h"

#include <QCheckBox>

WDLGEXTRASONLINE_FRM::WDLGEXTRASONLINE_FRM(WDLGEXTRAS *owner)
    : ExtrasPage(owner, QStringLiteral("wdlgExtrasOnline_FRM"))
{
    mCHKONLINE = new QCheckBox(QStringLiteral("Onlineverfügbarkeit von Updates beim Programmstart prüfen"), this);
    units().place(mCHKONLINE, QStringLiteral("CHKONLINE"), 12, 12, 270, 12);
    connect(mCHKONLINE, &QCheckBox::clicked, this, [this] { BUTTONCLICK(); });
}
