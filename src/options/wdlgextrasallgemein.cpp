#include "options/wdlgextrasallgemein.h"

#include "options/extrasoptions.h"
#include "options/fontchooser.h"
#include "options/wdlgextras.h"

#include "gui/font.h"
#include "gui/registryaccess.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// An empty text or "0" reads as the first choice.
QString choiceOf(const QString &stored)
{
    return std::max(QStringLiteral("1"), stored);
}

} // namespace

WDLGEXTRASALLGEMEIN::WDLGEXTRASALLGEMEIN(WDLGEXTRAS *owner)
    : WDLGEXTRASALLGEMEIN_FRM(owner)
{
    using namespace options;
    const Class_HKCU &registry = *owner->REGISTRY();
    const QString storedChoice = registry.GetString(kExtrasKey, kEditFontChoice);
    mCHKB_CONFIRMCLOSE->setChecked(registry.GetInt(kExtrasKey, kConfirmEnd) == 1);
    // The box shows what the exit does: it keeps the geometry unless the value
    // says 0.
    mCHKB_SIZE->setChecked(!kv::registryValueExists(registry.Root(), kExtrasKey, kKeepWindowSize)
                           || registry.GetInt(kExtrasKey, kKeepWindowSize) != 0);
    mCHKCLOSEACAD->setChecked(registry.GetInt(kExtrasKey, kConfirmCadEnd) == 1);
    setFontChoice(choiceOf(storedChoice));
    if (storedChoice.isEmpty()) {
        // Never saved by this dialog: the older INI entries hold the options.
        const IniFileSpec &iniFile = *owner->INIFILE();
        mCHKB_CONFIRMCLOSE->setChecked(iniFile.GetInt(ini::kGeneral, ini::kConfirmEnd) == 1);
        // An INI entry for the size decides; without one the box stays as above.
        if (!iniFile.GetString(ini::kGeneral, ini::kKeepWindowSize).isEmpty())
            mCHKB_SIZE->setChecked(iniFile.GetInt(ini::kGeneral, ini::kKeepWindowSize) == 1);
        mCHKCLOSEACAD->setChecked(iniFile.GetInt(ini::kGeneral, ini::kConfirmCadEnd) == 1);
        setFontChoice(choiceOf(iniFile.GetString(ini::kGeneral, ini::kEditFontChoice)));
    }

    Font stored;
    stored.GetReg(kFontsKey, kEditFont);
    mSLEZONARA->setFont(Font::zonaraStandard());
    mSLEANDERE->setFont(stored);
    for (QLineEdit *field : {mSLEWINDOWS, mSLEZONARA, mSLEANDERE})
        field->setText(QStringLiteral("Beispieltext"));
    CHKPBFONT();
}

void WDLGEXTRASALLGEMEIN::SAVE()
{
    using namespace options;
    writeInt(kConfirmEnd, mCHKB_CONFIRMCLOSE->isChecked() ? 1 : 0);
    writeInt(kKeepWindowSize, mCHKB_SIZE->isChecked() ? 1 : 0);
    writeInt(kConfirmCadEnd, mCHKCLOSEACAD->isChecked() ? 1 : 0);
    writeString(kEditFontChoice, fontChoice());
}

void WDLGEXTRASALLGEMEIN::BUTTONCLICK(QAbstractButton *button)
{
    if (button == mPBFONT)
        PBFONT();
    if (button == mRDBWINDOWS || button == mRDBZONARA || button == mRDBANDERE)
        CHKPBFONT();
    owner()->CHKSAVE(true);
}

void WDLGEXTRASALLGEMEIN::CHKPBFONT()
{
    mPBFONT->setEnabled(fontChoice() == u"3");
}

void WDLGEXTRASALLGEMEIN::PBFONT()
{
    const std::optional<QFont> chosen = options::fontChooser()(this, mSLEANDERE->font());
    if (!chosen)
        return;
    Font font;
    static_cast<QFont &>(font) = *chosen;
    font.WriteReg(options::kFontsKey, options::kEditFont, options::kEditFontDescription);
    mSLEANDERE->setFont(*chosen);
}
