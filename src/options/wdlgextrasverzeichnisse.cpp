#include "options/wdlgextrasverzeichnisse.h"

#include "options/extrasoptions.h"
#include "options/getpmpfad.h"
#include "options/wdlgextras.h"

#include "gui/registryaccess.h"

#include <QLineEdit>

namespace {

const QString kCurrentUser = QStringLiteral("CU");

} // namespace

WDLGEXTRASVERZEICHNISSE::WDLGEXTRASVERZEICHNISSE(WDLGEXTRAS *owner)
    : WDLGEXTRASVERZEICHNISSE_FRM(owner)
{
    mSLEZPFAD->setText(RegistryReadString(kCurrentUser, options::kExtrasKey, options::kProjectFolder));
}

void WDLGEXTRASVERZEICHNISSE::SAVE()
{
    QString folder = mSLEZPFAD->text();
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    if (!RegistryWrite(kCurrentUser, options::kExtrasKey, options::kProjectFolder, folder))
        owner()->noteUnsaved(options::kProjectFolder);
}

void WDLGEXTRASVERZEICHNISSE::PBZPFAD()
{
    const QString folder = GetPMPfad(QStringLiteral("Projektdaten"), mSLEZPFAD->text());
    if (!folder.isEmpty())
        mSLEZPFAD->setText(folder);
}

void WDLGEXTRASVERZEICHNISSE::EDITCHANGE()
{
    owner()->CHKSAVE(true);
}
