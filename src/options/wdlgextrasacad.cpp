#include "options/wdlgextrasacad.h"

#include "options/extrasoptions.h"
#include "options/getpmpfad.h"
#include "options/wdlgextras.h"

#include "gui/registryaccess.h"
#include "settings/folders.h"
#include "settings/globals.h"
#include "settings/registrykeys.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace options;

namespace {

// The root values of the product key that every program start writes: the
// work folder and the name of the product's profile in the CAD system.
const QString kWorkDir = QStringLiteral("WorkDir");
const QString kStandardProfile = QStringLiteral("StandardProfile");

const QString kProductsFolder = QStringLiteral("0");
const QString kFreeFolder = QStringLiteral("2");

QString productRootValue(const QString &name)
{
    return kv::registryReadString(kv::RegRoot::CurrentUser, frame::kProductKey, name);
}

} // namespace

WDLGEXTRASACAD::WDLGEXTRASACAD(WDLGEXTRAS *owner)
    : WDLGEXTRASACAD_FRM(owner)
{
    Class_HKCU &registry = *owner->REGISTRY();
    mSLEPROTOTYP->setText(registry.GetString(kExtrasKey, kCadTemplate));
    const QString storedProfile = registry.GetString(kExtrasKey, kCadProfile);
    mSLEPROFIL->setText(storedProfile);
    if (registry.GetString(kExtrasKey, kMaximizeCadOnStartup).isEmpty())
        registry.WriteString(kExtrasKey, kMaximizeCadOnStartup, QStringLiteral("1"));
    mCHKBMAXIMIZEACAD->setChecked(registry.GetString(kExtrasKey, kMaximizeCadOnStartup) == u"1");
    const QString plotStyle = registry.GetString(kExtrasKey, kPlotStyleSource);
    setPlotStyleChoice(plotStyle.isEmpty() ? kProductsFolder : plotStyle);
    mSLEFREI->setText(registry.GetString(kExtrasKey, kPlotStyleFolder));
    CHKPLOTSTILCONTROLS();
    if (mSLEPROTOTYP->text().isEmpty()) {
        // No template stored yet: the INI entries of older installations. A
        // profile the user stored stays, as the CAD start prefers it too.
        const IniFileSpec &iniFile = *owner->INIFILE();
        mSLEPROTOTYP->setText(iniFile.GetString(ini::kCad, ini::kCadTemplate));
        if (storedProfile.isEmpty())
            mSLEPROFIL->setText(iniFile.GetString(ini::kCad, ini::kCadProfile));
    }
}

void WDLGEXTRASACAD::SAVE()
{
    writeString(kCadTemplate, mSLEPROTOTYP->text());
    writeString(kCadProfile, mSLEPROFIL->text());
    writeString(kMaximizeCadOnStartup, flagText(mCHKBMAXIMIZEACAD->isChecked()));
    const QString plotStyle = plotStyleChoice();
    writeString(kPlotStyleSource, plotStyle);
    if (plotStyle == kFreeFolder)
        writeString(kPlotStyleFolder, mSLEFREI->text());
}

void WDLGEXTRASACAD::EDITCHANGE()
{
    owner()->CHKSAVE(true);
}

void WDLGEXTRASACAD::BUTTONCLICK(QAbstractButton *button)
{
    if (button == mPB_PROTOTYP)
        PB_PROTOTYP();
    else if (button == mPBSTANDARD)
        PBSTANDARD();
    else if (button == mPBFREI)
        PBFREI();
    CHKPLOTSTILCONTROLS();
    owner()->CHKSAVE(true);
}

void WDLGEXTRASACAD::CHKPLOTSTILCONTROLS()
{
    const QString choice = plotStyleChoice();
    if (choice.isEmpty())
        return;  // a stored choice no button has: left as they are
    mSLEFREI->setEnabled(choice == kFreeFolder);
    mPBFREI->setEnabled(choice == kFreeFolder);
}

void WDLGEXTRASACAD::PB_PROTOTYP()
{
    const kv::FileChoice choice = kv::ui().files->chooseFiles(
        {.owner = this,
         .title = QStringLiteral("Zeichnungsvorlagendatei suchen..."),
         .filters = {{QStringLiteral("Zeichnungsvorlagendatei"), QStringLiteral("*.DWT")}},
         .initialFolder = globals().gcSYSPath,
         .initialName = QStringLiteral("*.DWT")});
    if (!choice.isCancelled())
        mSLEPROTOTYP->setText(choice.files.first());
}

void WDLGEXTRASACAD::PBSTANDARD()
{
    // WorkDir may come without its trailing "\": the file name follows one "\" either way.
    const QString sysFolder = frame::siblingFolder(kv::upper(productRootValue(kWorkDir)), QStringLiteral("SYS"));
    mSLEPROTOTYP->setText((sysFolder.isEmpty() ? QString() : winpath::withTrailingBackslash(sysFolder))
                          + QStringLiteral("Korvanel.DWT"));
    const QString profile = productRootValue(kStandardProfile);
    mSLEPROFIL->setText(profile.isEmpty() ? QStringLiteral("Zonara Korvanel") : profile);
    setPlotStyleChoice(kProductsFolder);
}

void WDLGEXTRASACAD::PBFREI()
{
    const QString folder = GetPMPfad(QStringLiteral("Verzeichnis für Plotstiltabellen"), mSLEFREI->text());
    if (!folder.isEmpty())
        mSLEFREI->setText(winpath::withTrailingBackslash(folder));
}
