#include "options/wdlgextrastopobase.h"

#include "options/extrasoptions.h"
#include "options/wdlgextras.h"

#include "settings/globals.h"
#include "platform/ui/uiservices.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace options;

WDLGEXTRASTOPOBASE::WDLGEXTRASTOPOBASE(WDLGEXTRAS *owner)
    : WDLGEXTRASTOPOBASE_FRM(owner)
{
    const Class_HKCU &registry = *owner->REGISTRY();
    mSLETBNAME->setText(registry.GetString(kExtrasKey, kTopobaseName));
    mSLETBDIENST->setText(registry.GetString(kExtrasKey, kTopobaseService));
    mSLETBPROTOTYP->setText(registry.GetString(kExtrasKey, kTopobasePrototype));
    mCHKTBBASIS->setChecked(registry.GetString(kExtrasKey, kUnloadTbBasis) == u"1");
}

void WDLGEXTRASTOPOBASE::SAVE()
{
    writeString(kTopobaseName, mSLETBNAME->text());
    writeString(kTopobaseService, mSLETBDIENST->text());
    writeString(kTopobasePrototype, mSLETBPROTOTYP->text());
    writeString(kUnloadTbBasis, flagText(mCHKTBBASIS->isChecked()));
}

void WDLGEXTRASTOPOBASE::EDITCHANGE()
{
    owner()->CHKSAVE(true);
}

void WDLGEXTRASTOPOBASE::BUTTONCLICK(QAbstractButton *button)
{
    if (button == mPBPROTOTYP)
        PBPROTOTYP();
    owner()->CHKSAVE(true);
}

void WDLGEXTRASTOPOBASE::PBPROTOTYP()
{
    const kv::FileChoice choice = kv::ui().files->chooseFiles(
        {.owner = this,
         .title = QStringLiteral("Zeichnungsvorlagendatei suchen..."),
         .filters = {{QStringLiteral("Zeichnungsdatei"), QStringLiteral("*.DWG")}},
         .initialFolder = globals().gcSYSPath,
         .initialName = QStringLiteral("ZATOPOBASE.DWG")});
    if (!choice.isCancelled())
        mSLETBPROTOTYP->setText(choice.files.first());
}
