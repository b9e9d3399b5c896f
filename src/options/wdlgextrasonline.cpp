#include "options/wdlgextrasonline.h"

#include "options/extrasoptions.h"
#include "options/wdlgextras.h"

#include <QCheckBox>

using options::kExtrasKey;
using options::kOnlineUpdate;

WDLGEXTRASONLINE::WDLGEXTRASONLINE(WDLGEXTRAS *owner)
    : WDLGEXTRASONLINE_FRM(owner)
{
    Class_HKCU &registry = *owner->REGISTRY();
    if (registry.GetString(kExtrasKey, kOnlineUpdate).isEmpty())
        registry.WriteString(kExtrasKey, kOnlineUpdate, QStringLiteral("1"));
    mCHKONLINE->setChecked(registry.GetString(kExtrasKey, kOnlineUpdate) == u"1");
}

void WDLGEXTRASONLINE::SAVE()
{
    writeString(kOnlineUpdate, flagText(mCHKONLINE->isChecked()));
}

void WDLGEXTRASONLINE::BUTTONCLICK()
{
    owner()->CHKSAVE(true);
}
