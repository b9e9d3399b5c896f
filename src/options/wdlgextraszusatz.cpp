#include "options/wdlgextraszusatz.h"

#include "options/extrasoptions.h"
#include "options/sucheexe.h"
#include "options/wdlgextras.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace options;

WDLGEXTRASZUSATZ::WDLGEXTRASZUSATZ(WDLGEXTRAS *owner)
    : WDLGEXTRASZUSATZ_FRM(owner)
{
    const Class_HKCU &registry = *owner->REGISTRY();
    mCBRASTER->addItems({QStringLiteral("Tessel (CAD Raster PRO)"), QStringLiteral("Autodesk (CAD Overlay)")});
    mCBRASTER->setCurrentIndex(mCBRASTER->findText(registry.GetString(kExtrasKey, kRasterProgram)));
    if (const QString value = rasterPathValue(); !value.isEmpty())
        mSLERASTER->setText(registry.GetString(kExtrasKey, value));
    mSLESICAD->setText(registry.GetString(kExtrasKey, kSicadProgram));
    mCHKRASTER->setChecked(registry.GetInt(kExtrasKey, kLoadRaster) == 1);
}

QString WDLGEXTRASZUSATZ::rasterPathValue() const
{
    switch (mCBRASTER->currentIndex()) {
    case 0:
        return kCadRasterArx;
    case 1:
        return kCadOverlayArx;
    default:
        return {};
    }
}

void WDLGEXTRASZUSATZ::SAVE()
{
    const bool chosen = mCBRASTER->currentIndex() >= 0;
    writeString(kRasterProgram, chosen ? mCBRASTER->currentText() : QString());
    if (const QString value = rasterPathValue(); !value.isEmpty())
        writeString(value, mSLERASTER->text());
    writeString(kSicadProgram, mSLESICAD->text());
    writeInt(kLoadRaster, mCHKRASTER->isChecked() ? 1 : 0);
}

void WDLGEXTRASZUSATZ::BUTTONCLICK(QAbstractButton *button)
{
    if (button == mPBRASTER)
        PBRASTER();
    else if (button == mPBSICAD)
        PBSICAD();
    else if (button == mCHKRASTER)
        owner()->CHKSAVE(true);
}

void WDLGEXTRASZUSATZ::EDITCHANGE()
{
    owner()->CHKSAVE(true);
}

void WDLGEXTRASZUSATZ::LISTBOXSELECT()
{
    owner()->CHKSAVE(true);
    // The field shows what is stored for this add-on, not a path typed before.
    mSLERASTER->setText(owner()->REGISTRY()->GetString(kExtrasKey, rasterPathValue()));
}

void WDLGEXTRASZUSATZ::PBRASTER()
{
    const QString path = SUCHEEXE(this, QStringLiteral("CAD Raster"));
    if (!path.isEmpty())
        mSLERASTER->setText(path);
}

void WDLGEXTRASZUSATZ::PBSICAD()
{
    const QString path = SUCHEEXE(this, QStringLiteral("SICAD-Konvertierungsprogramm"));
    if (!path.isEmpty())
        mSLESICAD->setText(path);
}
