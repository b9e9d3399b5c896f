#include "options/wdlgextrasonline.h"

#include "options/extrasoptions.h"
#include "options/wdlgextras.h"

#include <QCheckBox>

namespace {

const QString kOnlineUpdate = QStringLiteral("OnlineUpdate");

} // namespace

WDLGEXTRASONLINE::WDLGEXTRASONLINE(WDLGEXTRAS *owner)
    : WDLGEXTRASONLINE_FRM(owner)
{
    Class_HKCU &registry = *owner->REGISTRY();
    if (registry.GetString(options::kExtrasKey, kOnlineUpdate).isEmpty())
        registry.WriteString(options::kExtrasKey, kOnlineUpdate, QStringLiteral("1"));
    mCHKONLINE->setChecked(registry.GetString(options::kExtrasKey, kOnlineUpdate) == u"1");
}

void WDLGEXTRASONLINE::SAVE()
{
    owner()->REGISTRY()->WriteString(options::kExtrasKey, kOnlineUpdate,
                                     mCHKONLINE->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void WDLGEXTRASONLINE::BUTTONCLICK()
{
    owner()->CHKSAVE(true);
}
