#include "options/wdlgextrasallgemein.h"

#include "options/extrasoptions.h"
#include "options/fontchooser.h"
#include "options/wdlgextras.h"

#include "frame/kv/font.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kConfirmEnd = QStringLiteral("Beenden_Bestätigen");
const QString kKeepSize = QStringLiteral("Größe_merken");
const QString kConfirmCadEnd = QStringLiteral("ACADEnde_Bestätigen");
const QString kEditFont = QStringLiteral("EditFont");

// The options' names are the INI keys of section "Allgemein" with that prefix.
QString option(const QString &key)
{
    return QStringLiteral("Allgemein-") + key;
}

// An empty text or "0" reads as the first choice.
QString choiceOf(const QString &stored)
{
    return std::max(QStringLiteral("1"), stored);
}

} // namespace

WDLGEXTRASALLGEMEIN::WDLGEXTRASALLGEMEIN(WDLGEXTRAS *owner)
    : WDLGEXTRASALLGEMEIN_FRM(owner)
{
    const Class_HKCU &registry = *owner->REGISTRY();
    const QString &key = options::kExtrasKey;
    const QString storedChoice = registry.GetString(key, option(kEditFont));
    mCHKB_CONFIRMCLOSE->setChecked(registry.GetInt(key, option(kConfirmEnd)) == 1);
    mCHKB_SIZE->setChecked(registry.GetInt(key, option(kKeepSize)) == 1);
    mCHKCLOSEACAD->setChecked(registry.GetInt(key, option(kConfirmCadEnd)) == 1);
    setFontChoice(choiceOf(storedChoice));
    if (storedChoice.isEmpty()) {
        // Never saved by this dialog: the older INI entries hold the options.
        const IniFileSpec &ini = *owner->INIFILE();
        const QString section = QStringLiteral("Allgemein");
        mCHKB_CONFIRMCLOSE->setChecked(ini.GetInt(section, kConfirmEnd) == 1);
        mCHKB_SIZE->setChecked(ini.GetInt(section, kKeepSize) == 1);
        mCHKCLOSEACAD->setChecked(ini.GetInt(section, kConfirmCadEnd) == 1);
        setFontChoice(choiceOf(ini.GetString(section, kEditFont)));
    }

    Font stored;
    stored.GetReg(options::kFontsKey, kEditFont);
    Font fixed;
    fixed.setFamily(QStringLiteral("Courier"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setPixelSize(10);
    mSLEZONARA->setFont(fixed);
    mSLEANDERE->setFont(stored);
    for (QLineEdit *field : {mSLEWINDOWS, mSLEZONARA, mSLEANDERE})
        field->setText(QStringLiteral("Beispieltext"));
    CHKPBFONT();
}

void WDLGEXTRASALLGEMEIN::SAVE()
{
    Class_HKCU &registry = *owner()->REGISTRY();
    const QString &key = options::kExtrasKey;
    registry.WriteInt(key, option(kConfirmEnd), mCHKB_CONFIRMCLOSE->isChecked() ? 1 : 0);
    registry.WriteInt(key, option(kKeepSize), mCHKB_SIZE->isChecked() ? 1 : 0);
    registry.WriteInt(key, option(kConfirmCadEnd), mCHKCLOSEACAD->isChecked() ? 1 : 0);
    registry.WriteString(key, option(kEditFont), fontChoice());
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
    font.WriteReg(options::kFontsKey, kEditFont);
    mSLEANDERE->setFont(*chosen);
}
